/*
 * Fills in what buttons and windows of the design have in common, so that language files can find
 * them by name.
 */
#include "widgets/controls.h"

#include <QPushButton>

namespace tarvelo {

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* button = make_control<QPushButton>(parent, name, geometry);
    button->setText(caption);
    return button;
}

void set_up_form(QWidget& form, const char* name, const QString& caption, int width_twips, int height_twips)
{
    form.setObjectName(name);
    set_tag(&form, {});
    form.setWindowTitle(caption);
    form.setLayoutDirection(Qt::RightToLeft);
    form.setFixedSize(twips_rect(0, 0, width_twips, height_twips).size());
}

// The number is kept as a property on the button; what shows here is the font, bold for 5 and
// plain for others.
void set_border_style(QPushButton* button, int style)
{
    button->setProperty("BorderStyle", style);
    QFont font = button->font();
    font.setBold(style == 5);
    button->setFont(font);
}

}  // namespace tarvelo
