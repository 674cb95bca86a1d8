#pragma once
// Keyboard shortcuts of a window's buttons. Each is named at the end of the
// button's tooltip in the keys' native names, so a language file translates
// the tooltip and Qt's own translations the names of the keys.
#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;

namespace tarvelo {

// The keys click the button while it is shown and enabled. The button's
// window takes them, so they work wherever its focus is.
void give_shortcuts(QAbstractButton& button, const QList<QKeySequence>& keys);

// Keys that the window handles itself, only named in the control's tooltip.
void name_shortcuts(QWidget& control, const QList<QKeySequence>& keys);

// The tooltip without the keys named at its end.
QString tooltip_without_shortcuts(const QWidget& control);

// Run after the texts of the window have changed.
void show_shortcuts_in_tooltips(QWidget& form);

}  // namespace tarvelo
