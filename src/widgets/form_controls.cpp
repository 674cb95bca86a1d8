/*
 * Lists a window's controls by walking its child widgets, each parent before what it holds. The
 * lookups by name search that list, and the "Index" property tells the elements of a control array
 * apart.
 */
#include "widgets/form_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <QWidget>

namespace tarvelo {
namespace {

bool is_design_name(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

void collect_controls(QWidget& parent, std::vector<QWidget*>& controls)
{
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A widget skipped here is skipped with everything inside it, so windows opened as
        // children keep their controls to themselves.
        if (!widget || widget->isWindow() || !is_design_name(widget->objectName()))
            continue;
        controls.push_back(widget);
        // This does not reach a scroll area's page, which sits in a viewport that Qt gives a qt_
        // name.
        collect_controls(*widget, controls);
        // A scroll area's page holds controls as a frame does.
        if (auto* area = qobject_cast<QScrollArea*>(widget); area && area->widget())
            collect_controls(*area->widget(), controls);
    }
}

}  // namespace

std::vector<QWidget*> form_controls(QWidget& form)
{
    std::vector<QWidget*> controls;
    collect_controls(form, controls);
    return controls;
}

QWidget* find_control(QWidget& form, const QString& name, std::optional<int> index)
{
    // Two empty indexes compare equal, so a search without an index finds only a control that
    // carries none, not element 0 of an array.
    for (QWidget* control : form_controls(form))
        if (control->objectName().compare(name, Qt::CaseInsensitive) == 0 && control_index(control) == index)
            return control;
    return nullptr;
}

void set_control_index(QWidget* control, int index)
{
    control->setProperty("Index", index);
}

std::optional<int> control_index(const QObject* control)
{
    const QVariant index = control->property("Index");
    if (!index.isValid())
        return std::nullopt;
    return index.toInt();
}

QAction* find_toolbar_button(QWidget& toolbar, const QString& key)
{
    for (QAction* action : toolbar.actions())
        if (!action->isSeparator() && action->objectName().compare(key, Qt::CaseInsensitive) == 0)
            return action;
    return nullptr;
}

ControlKind control_kind(const QWidget& control)
{
    // Check boxes and radio buttons are QAbstractButtons too, so they must be tested before the
    // plain button.
    if (qobject_cast<const QCheckBox*>(&control))
        return ControlKind::check_box;
    if (qobject_cast<const QRadioButton*>(&control))
        return ControlKind::option_button;
    if (qobject_cast<const QAbstractButton*>(&control))
        return ControlKind::button;
    if (qobject_cast<const QToolBar*>(&control))
        return ControlKind::toolbar;
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text().isEmpty() && !label->pixmap().isNull() ? ControlKind::image : ControlKind::label;
    // The exact class is compared, since labels and other widgets derive from QFrame as well.
    if (control.metaObject() == &QFrame::staticMetaObject || qobject_cast<const QScrollArea*>(&control))
        return ControlKind::container;
    return ControlKind::other;
}

}  // namespace tarvelo
