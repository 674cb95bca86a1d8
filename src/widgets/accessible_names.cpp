/*
 * Names each control whose caption holds no letter or digit after its tooltip, with the shortcuts
 * taken out. A control with a telling caption, or without a tooltip, is passed over, so an
 * accessible name set elsewhere stays.
 */
#include "widgets/accessible_names.h"

#include "widgets/form_controls.h"
#include "widgets/shortcuts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

namespace tarvelo {
namespace {

// A caption of signs only (an arrow, a house) says nothing read aloud.
bool says_something(const QString& caption)
{
    // An empty caption gives false too, so sliders and lists need no case of their own.
    return std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace

QString control_caption(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return frame->title();
    return {};
}

void name_controls_for_accessibility(QWidget& form)
{
    for (QWidget* control : form_controls(form)) {
        const QString tooltip = tooltip_without_shortcuts(*control);
        if (!says_something(control_caption(*control)) && !tooltip.isEmpty())
            control->setAccessibleName(tooltip);
    }
}

}  // namespace tarvelo
