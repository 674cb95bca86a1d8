#pragma once
// Makers of the standard controls every window is built from: each control
// gets its design name (which language files address), an empty Tag and its
// place, given in pixels by twips_rect from the design geometry.
#include "widgets/tag.h"
#include "widgets/twips_geometry.h"

#include <QWidget>

class QPushButton;

namespace tarvelo {

template <typename Control>
Control* make_control(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    set_tag(control, {});
    return control;
}

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);

// A window of the design: its name, an empty Tag, its caption, read from the
// right as the Hebrew texts are, and its fixed size in twips.
void set_up_form(QWidget& form, const char* name, const QString& caption, int width_twips, int height_twips);

// Border style 5 is the emphasised look that says "there is something to
// do here"; 1 is the plain one.
void set_border_style(QPushButton* button, int style);

}  // namespace tarvelo
