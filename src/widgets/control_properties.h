#pragma once
// The properties a language file may set on a window, a control or a
// toolbar button, under the names the files use, with their values in the
// files' units: positions and sizes in design twips, alignment 0 (left),
// 1 (right) or 2 (centre), "True"/"False" or a number for switches, font
// sizes in design points. Only these can be reached from a file.
//
// Caption, Text, ToolTipText, Tag, Alignment, RightToLeft, Left, Top, Width,
// Height, Visible, Enabled, FontName, FontSize, FontBold, FontItalic.
#include <QString>
#include <optional>

class QObject;
class QWidget;

namespace tarvelo {

// Whether `target` offers the named property (letter case ignored).
bool has_control_property(const QObject& target, const QString& property);
// False when the target lacks the property or refuses the value.
bool set_control_property(QObject& target, const QString& property, const QString& value);

// The alignment as the files number it, as the control shows it on screen;
// empty for controls without one.
std::optional<int> control_alignment(const QWidget& control);

}  // namespace tarvelo
