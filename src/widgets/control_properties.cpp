/*
 * Changes properties of widgets and toolbar actions from a property name and a text value. A
 * single table ties each name to a test for the objects that offer it and to a setter that parses
 * and applies the value. The lookup ignores letter case and runs the test before any setter, so
 * setters cast their target without checking it again. A setter that refuses a value returns false
 * before it has changed anything. Positions and font sizes go through the scale recorded for the
 * target's window, so that scale has to be in place before they are set.
 */
#include "widgets/control_properties.h"

#include "model/conversions.h"
#include "platform/screen.h"
#include "widgets/form_scale.h"
#include "widgets/tag.h"
#include "widgets/twips_geometry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>
#include <array>

namespace tarvelo {
namespace {

template <typename Type>
bool is(const QObject& target)
{
    return qobject_cast<const Type*>(&target) != nullptr;
}

bool is_widget(const QObject& target)
{
    return target.isWidgetType();
}

bool is_widget_or_action(const QObject& target)
{
    return target.isWidgetType() || is<QAction>(target);
}

// The widget test comes first because the static_cast is valid only for a QWidget, and actions
// come through here too.
bool is_window(const QObject& target)
{
    return target.isWidgetType() && static_cast<const QWidget&>(target).isWindow();
}

bool has_caption(const QObject& target)
{
    return is<QAbstractButton>(target) || is<QLabel>(target) || is<QGroupBox>(target) || is<QAction>(target) ||
           is_window(target);
}

// The branches cover the same types as has_caption. The window case stands last, so a button,
// label or group box shown as a window of its own changes its text or title, not its window title.
bool set_caption(QObject& target, const QString& value)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&target))
        button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(&target))
        label->setText(value);
    else if (auto* frame = qobject_cast<QGroupBox*>(&target))
        frame->setTitle(value);
    else if (auto* action = qobject_cast<QAction*>(&target))
        action->setText(value);
    else if (is_window(target))
        static_cast<QWidget&>(target).setWindowTitle(value);
    else
        return false;
    return true;
}

// Every combo box offers Text, even one that is not editable; whether a given value fits is
// decided in set_text.
bool has_text(const QObject& target)
{
    return is<QLineEdit>(target) || is<QTextEdit>(target) || is<QPlainTextEdit>(target) || is<QComboBox>(target);
}

bool set_text(QObject& target, const QString& value)
{
    if (auto* box = qobject_cast<QLineEdit*>(&target))
        box->setText(value);
    else if (auto* box = qobject_cast<QTextEdit*>(&target))
        box->setPlainText(value);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(&target))
        box->setPlainText(value);
    else if (auto* combo = qobject_cast<QComboBox*>(&target)) {
        if (combo->isEditable()) {
            combo->setEditText(value);
            return true;
        }
        // A list that only offers its items takes only one of them.
        const int index = combo->findText(value, Qt::MatchFixedString);
        // MatchFixedString ignores letter case, so "red" selects an item "Red", which keeps its
        // own spelling. Without this check an index of -1 would clear the current choice.
        if (index < 0)
            return false;
        combo->setCurrentIndex(index);
    } else
        return false;
    return true;
}

bool set_tool_tip(QObject& target, const QString& value)
{
    if (auto* action = qobject_cast<QAction*>(&target))
        action->setToolTip(value);
    else
        static_cast<QWidget&>(target).setToolTip(value);
    return true;
}

bool set_tag_text(QObject& target, const QString& value)
{
    set_tag(&target, value);
    return true;
}

bool has_alignment(const QObject& target)
{
    return is<QLabel>(target) || is<QLineEdit>(target) || is<QCheckBox>(target) || is<QRadioButton>(target);
}

// What the files number 0, 1, 2, as Qt alignments that ignore the reading
// direction: a file's "left" is left on screen.
int alignment_number(Qt::Alignment alignment, Qt::LayoutDirection direction)
{
    // Centred text looks the same in both reading directions, so it is settled before mirroring is
    // considered.
    if (alignment & Qt::AlignHCenter)
        return 2;
    // Without AlignAbsolute, Qt swaps left and right in a right-to-left widget. Plain AlignLeft
    // there gives mirrored true and right false, so the result is 1, the right side; AlignRight
    // with AlignAbsolute gives false and true, also 1.
    const bool mirrored = !(alignment & Qt::AlignAbsolute) && direction == Qt::RightToLeft;
    const bool right = (alignment & Qt::AlignRight) != 0;
    return right != mirrored ? 1 : 0;
}

// Replaces the horizontal part and keeps the vertical one. The number indexes the array directly,
// so the caller must have checked that it is 0, 1 or 2.
Qt::Alignment with_alignment_number(Qt::Alignment alignment, int number)
{
    const Qt::Alignment horizontal[] = {Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignRight | Qt::AlignAbsolute,
                                        Qt::AlignHCenter};
    return (alignment & Qt::AlignVertical_Mask) | horizontal[number];
}

bool set_alignment(QObject& target, const QString& value)
{
    const std::optional<int16_t> number = to_int16(value.toStdString());
    if (!number || *number < 0 || *number > 2)
        return false;
    auto& widget = static_cast<QWidget&>(target);
    // A check box's alignment is the side its text stands on: the side
    // it takes from its reading direction.
    if (is<QCheckBox>(target) || is<QRadioButton>(target)) {
        // A reading direction has only two sides, so centring is refused for check boxes and
        // option buttons.
        if (*number == 2)
            return false;
        widget.setLayoutDirection(*number == 1 ? Qt::RightToLeft : Qt::LeftToRight);
    } else if (auto* label = qobject_cast<QLabel*>(&target))
        label->setAlignment(with_alignment_number(label->alignment(), *number));
    else if (auto* box = qobject_cast<QLineEdit*>(&target))
        box->setAlignment(with_alignment_number(box->alignment(), *number));
    return true;
}

std::optional<bool> switch_value(const QString& value)
{
    return to_bool(value.trimmed().toStdString());
}

// Text stays on the side of the control it was on: only the reading turns.
bool set_right_to_left(QObject& target, const QString& value)
{
    const std::optional<bool> on = switch_value(value);
    if (!on)
        return false;
    auto& widget = static_cast<QWidget&>(target);
    const bool text_box = is<QLabel>(target) || is<QLineEdit>(target);
    // The side is read before the direction changes and set again afterwards as an absolute one. A
    // label with plain AlignLeft reading from the right shows its text on the right (1); turned to
    // the left without this step, the text would jump to the left. Check boxes are left out: their
    // alignment is the direction itself, so restoring it would undo the change.
    const std::optional<int> alignment = text_box ? control_alignment(widget) : std::nullopt;
    widget.setLayoutDirection(*on ? Qt::RightToLeft : Qt::LeftToRight);
    if (alignment)
        set_alignment(target, QString::number(*alignment));
    return true;
}

// Limits a control's position to one screen size either way and its size to the screen. On a
// screen of 1000 by 700, a left of 5000 becomes 1000 and a width of 3000 becomes 1000. An empty
// screen size gives no usable limits, so the geometry passes unchanged.
QRect within_screen_reach(const QRect& geometry, const QSize& screen)
{
    if (screen.isEmpty())
        return geometry;
    return {std::clamp(geometry.left(), -screen.width(), screen.width()),
            std::clamp(geometry.top(), -screen.height(), screen.height()),
            std::min(geometry.width(), screen.width()), std::min(geometry.height(), screen.height())};
}

// Positions and sizes: design twips, stretched as the window was.
enum class Edge { left, top, width, height };

// Each edge is its own instantiation, so the table can hold a plain function pointer for it. Left
// and Width use the horizontal factor, Top and Height the vertical one.
template <Edge edge>
bool set_position(QObject& target, const QString& value)
{
    const std::optional<double> design_twips = to_double(value.toStdString());
    if (!design_twips || *design_twips < -1e6 || *design_twips > 1e6)
        return false;
    auto& widget = static_cast<QWidget&>(target);
    const int pixels = edge == Edge::left || edge == Edge::width ? design_pixels_x(widget, *design_twips)
                                                                 : design_pixels_y(widget, *design_twips);
    // Left and Top may be negative, a size may not.
    if ((edge == Edge::width || edge == Edge::height) && pixels < 0)
        return false;
    // A window's pos() includes its frame, as move() expects, while geometry() leaves the frame
    // out. Starting from geometry() would shift a framed window each time one of its edges was
    // set.
    QRect geometry = widget.isWindow() ? QRect(widget.pos(), widget.size()) : widget.geometry();
    switch (edge) {
    // moveLeft and moveTop keep the size; setLeft and setTop would hold the opposite edge still
    // and stretch the control.
    case Edge::left: geometry.moveLeft(pixels); break;
    case Edge::top: geometry.moveTop(pixels); break;
    case Edge::width: geometry.setWidth(pixels); break;
    case Edge::height: geometry.setHeight(pixels); break;
    }
    // A control stays within a screen's reach of its window's corner, so no
    // language file makes one that takes gigabytes to lay out and paint; a
    // window is kept on the screen once its whole section is applied.
    if (!widget.isWindow())
        geometry = within_screen_reach(geometry, screen_size(widget));
    if (widget.isWindow()) {
        // Equal minimum and maximum sizes mark a window of fixed size. resize() alone would be
        // held to the old limits, so they are moved first.
        if (widget.minimumSize() == widget.maximumSize())
            widget.setFixedSize(geometry.size());
        widget.move(geometry.topLeft());
        widget.resize(geometry.size());
    } else
        widget.setGeometry(geometry);
    return true;
}

// Windows do not offer Visible, so an entry cannot show or hide a whole window; Enabled has no
// such exception.
bool can_show(const QObject& target)
{
    return is<QAction>(target) || (is_widget(target) && !is_window(target));
}

// Visible and Enabled, on a control or a toolbar button.
template <void (QAction::*action_setter)(bool), void (QWidget::*widget_setter)(bool)>
bool set_switch(QObject& target, const QString& value)
{
    const std::optional<bool> on = switch_value(value);
    if (!on)
        return false;
    if (auto* action = qobject_cast<QAction*>(&target))
        (action->*action_setter)(*on);
    else
        (static_cast<QWidget&>(target).*widget_setter)(*on);
    return true;
}

// Works on a copy of the font and hands it back only if `change` accepts the value, so a refused
// value leaves the control's font alone. `change` also receives the scale of the control's window,
// which only the size needs.
template <typename Change>
bool change_font(QObject& target, Change change)
{
    auto& widget = static_cast<QWidget&>(target);
    QFont font = widget.font();
    if (!change(font, form_scale(widget)))
        return false;
    widget.setFont(font);
    return true;
}

bool set_font_name(QObject& target, const QString& value)
{
    return change_font(target, [&](QFont& font, const FormScale&) {
        if (value.trimmed().isEmpty())
            return false;
        font.setFamilies({value.trimmed()});
        return true;
    });
}

bool set_font_size(QObject& target, const QString& value)
{
    return change_font(target, [&](QFont& font, const FormScale& scale) {
        const std::optional<double> points = to_double(value.toStdString());
        if (!points || *points <= 0 || *points > 2000)
            return false;
        // The limits above apply to design points, before scaling. With a font factor of 1.5, a
        // value of 10 gives 15 points.
        font.setPointSizeF(*points * scale.font);
        return true;
    });
}

template <void (QFont::*setter)(bool)>
bool set_font_switch(QObject& target, const QString& value)
{
    return change_font(target, [&](QFont& font, const FormScale&) {
        const std::optional<bool> on = switch_value(value);
        if (!on)
            return false;
        (font.*setter)(*on);
        return true;
    });
}

// `set` may be called only on an object for which `offered` returned true. A new row's test must
// therefore admit no type its setter cannot cast to.
struct ControlProperty {
    const char* name;
    bool (*offered)(const QObject&);
    bool (*set)(QObject&, const QString&);
};

bool any_object(const QObject&)
{
    return true;
}

// The array size must equal the number of rows, since a spare slot would hold null pointers that
// find_property would go on to use.
const std::array<ControlProperty, 16> control_property_table = {{
    {"Caption", has_caption, set_caption},
    {"Text", has_text, set_text},
    {"ToolTipText", is_widget_or_action, set_tool_tip},
    {"Tag", any_object, set_tag_text},
    {"Alignment", has_alignment, set_alignment},
    {"RightToLeft", is_widget, set_right_to_left},
    {"Left", is_widget, set_position<Edge::left>},
    {"Top", is_widget, set_position<Edge::top>},
    {"Width", is_widget, set_position<Edge::width>},
    {"Height", is_widget, set_position<Edge::height>},
    {"Visible", can_show, set_switch<&QAction::setVisible, &QWidget::setVisible>},
    {"Enabled", is_widget_or_action, set_switch<&QAction::setEnabled, &QWidget::setEnabled>},
    {"FontName", is_widget, set_font_name},
    {"FontSize", is_widget, set_font_size},
    {"FontBold", is_widget, set_font_switch<&QFont::setBold>},
    {"FontItalic", is_widget, set_font_switch<&QFont::setItalic>},
}};

// Null means either an unknown name or a target that does not offer the property; callers cannot
// tell the two apart. Names are unique in the table, so the first match settles it.
const ControlProperty* find_property(const QObject& target, const QString& name)
{
    for (const ControlProperty& property : control_property_table)
        if (name.compare(QLatin1String(property.name), Qt::CaseInsensitive) == 0)
            return property.offered(target) ? &property : nullptr;
    return nullptr;
}

}  // namespace

bool has_control_property(const QObject& target, const QString& property)
{
    return find_property(target, property) != nullptr;
}

bool set_control_property(QObject& target, const QString& property, const QString& value)
{
    const ControlProperty* found = find_property(target, property);
    return found && found->set(target, value);
}

// Gives 0 or 1 for check boxes and option buttons, read from their direction, and 0 to 2 for
// labels and line edits. These are the numbers set_alignment takes, so a value read here can be
// written back.
std::optional<int> control_alignment(const QWidget& control)
{
    if (is<QCheckBox>(control) || is<QRadioButton>(control))
        return control.layoutDirection() == Qt::RightToLeft ? 1 : 0;
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return alignment_number(label->alignment(), label->layoutDirection());
    if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        return alignment_number(box->alignment(), box->layoutDirection());
    return std::nullopt;
}

}  // namespace tarvelo
