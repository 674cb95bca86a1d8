#pragma once
// The controls collection of a window: every widget on it that carries a
// design name, inside frames and scroll areas too, in the order they were made. The inner
// parts of composite widgets (a combo box's list, a toolbar's buttons) are
// not controls of their own.
#include <QString>
#include <optional>
#include <vector>

class QAction;
class QObject;
class QWidget;

namespace tarvelo {

std::vector<QWidget*> form_controls(QWidget& form);

// The control of that name, letter case ignored as control names are;
// with an index, that element of the control array of that name. A control
// array's elements share their name and carry their index.
QWidget* find_control(QWidget& form, const QString& name, std::optional<int> index = std::nullopt);
void set_control_index(QWidget* control, int index);
std::optional<int> control_index(const QObject* control);

// A toolbar's buttons are its actions, each named by its key.
QAction* find_toolbar_button(QWidget& toolbar, const QString& key);

// What kind of design control a widget stands for; language files adjust
// controls by kind.
enum class ControlKind {
    label,
    check_box,
    option_button,
    button,
    toolbar,
    image,
    container,  // a plain frame or scroll area without a caption of its own
    other,
};
ControlKind control_kind(const QWidget& control);

}  // namespace tarvelo
