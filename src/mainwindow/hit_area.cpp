/*
 * Sets up the hidden label that serves as the model for hit areas and stamps numbered records from
 * it; a later change to the label's tooltip or background flag reaches only records copied
 * afterwards.
 */
#include "mainwindow/hit_area.h"

#include "widgets/form_controls.h"
#include "widgets/tag.h"

namespace tarvelo {

HitAreaModel::HitAreaModel(HitAreaKind kind, const char* name, const QString& tooltip, const QColor& background,
                           QWidget* parent)
    : QLabel(parent), kind_(kind)
{
    setObjectName(name);
    set_tag(this, {});
    set_control_index(this, 0);
    setToolTip(tooltip);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    hide();
}

HitArea HitAreaModel::copy_as(int index) const
{
    HitArea area;
    area.kind = kind_;
    area.index = index;
    // With the tooltip "Frame", element 3 gets "Frame - 3".
    area.tooltip = toolTip() + " - " + QString::number(index);
    area.background_shown = background_shown();
    return area;
}

}  // namespace tarvelo
