/*
 * Ties key sequences to controls and lists them in tooltips. The key names sit in a dynamic
 * property, written by name_shortcuts and turned into a suffix such as " (Ctrl+S, F2)", which
 * show_shortcuts_in_tooltips appends and tooltip_without_shortcuts takes off again.
 */
#include "widgets/shortcuts.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QStringList>
#include <QVariant>

namespace tarvelo {
namespace {

const char* const shortcuts_property = "shortcut_names";

QString shortcuts_suffix(const QWidget& control)
{
    const QString names = control.property(shortcuts_property).toString();
    return names.isEmpty() ? QString() : " (" + names + ")";
}

}  // namespace

void name_shortcuts(QWidget& control, const QList<QKeySequence>& keys)
{
    QStringList names;
    for (const QKeySequence& key : keys)
        names << key.toString(QKeySequence::NativeText);
    control.setProperty(shortcuts_property, names.join(", "));
}

void give_shortcuts(QAbstractButton& button, const QList<QKeySequence>& keys)
{
    for (const QKeySequence& key : keys) {
        // The window is the parent, so the key works wherever the focus is in it, even while the
        // button is hidden; hence the test in the handler. The button must already be in its
        // window here.
        auto* shortcut = new QShortcut(key, button.window());
        QObject::connect(shortcut, &QShortcut::activated, &button, [&button] {
            if (button.isVisible() && button.isEnabled())
                button.click();
        });
    }
    name_shortcuts(button, keys);
}

QString tooltip_without_shortcuts(const QWidget& control)
{
    const QString suffix = shortcuts_suffix(control);
    const QString tooltip = control.toolTip();
    return !suffix.isEmpty() && tooltip.endsWith(suffix) ? tooltip.chopped(suffix.size()) : tooltip;
}

void show_shortcuts_in_tooltips(QWidget& form)
{
    for (QWidget* control : form.findChildren<QWidget*>()) {
        const QString suffix = shortcuts_suffix(*control);
        // The endsWith test keeps a second call from adding the suffix twice.
        if (!suffix.isEmpty() && !control->toolTip().endsWith(suffix))
            control->setToolTip(control->toolTip() + suffix);
    }
}

}  // namespace tarvelo
