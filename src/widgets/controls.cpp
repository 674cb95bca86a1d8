#include "widgets/controls.h"

#include <QPushButton>

namespace tarvelo {

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* button = make_control<QPushButton>(parent, name, geometry);
    button->setText(caption);
    return button;
}

void set_border_style(QPushButton* button, int style)
{
    button->setProperty("BorderStyle", style);
    QFont font = button->font();
    font.setBold(style == 5);
    button->setFont(font);
}

}  // namespace tarvelo
