/*
 * Extends a line edit with colour values and a character set, and reports focus, Enter and text
 * changes together with the box's index. The colour setters keep the raw value beside the palette
 * entry made from it, so the getters return what was set. Font setters go through change_font,
 * which alters one property of a copy and leaves the rest.
 */
#include "texteditor/line_box.h"

#include "imaging/colour.h"
#include "widgets/tag.h"

#include <QKeyEvent>
#include <algorithm>

namespace tarvelo {

LineBox::LineBox(int index, QWidget* parent) : QLineEdit(parent), index_(index)
{
    // textChanged also fires when the program sets the text, so edited is not limited to typing.
    connect(this, &QLineEdit::textChanged, this, [this] { emit edited(index_); });
}

// The text and outside signal connections are not copied. The shared parent owns the new box.
LineBox* LineBox::clone_as(int index) const
{
    auto* element = new LineBox(index, parentWidget());
    element->hide();
    element->setObjectName(objectName());
    element->setFont(font());
    element->setAlignment(alignment());
    element->setLayoutDirection(layoutDirection());
    element->setGeometry(geometry());
    element->setToolTip(toolTip());
    element->set_fore_colour(fore_colour_);
    element->set_back_colour(back_colour_);
    element->set_charset(charset_);
    set_tag(element, tag(this));
    return element;
}

void LineBox::set_fore_colour(int32_t colour)
{
    fore_colour_ = colour;
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colour_from_value(colour));
    setPalette(colours);
}

void LineBox::set_back_colour(int32_t colour)
{
    back_colour_ = colour;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour_from_value(colour));
    setPalette(colours);
}

void LineBox::change_font(const std::function<void(QFont&)>& change)
{
    QFont changed = font();
    change(changed);
    setFont(changed);
}

void LineBox::set_face(const QString& face)
{
    change_font([&](QFont& f) { f.setFamily(face); });
}

void LineBox::set_size(double points)
{
    // A size of zero or less leaves the font as it is; Qt requires a positive point size.
    if (points > 0)
        change_font([&](QFont& f) { f.setPointSizeF(points); });
}

void LineBox::set_bold(bool bold)
{
    change_font([&](QFont& f) { f.setBold(bold); });
}

bool LineBox::bold() const
{
    return font().weight() > QFont::Normal;
}

void LineBox::set_weight(int weight)
{
    // Clamped to 1 to 1000, the range Qt accepts for weights.
    change_font([&](QFont& f) { f.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000))); });
}

void LineBox::set_italic(bool italic)
{
    change_font([&](QFont& f) { f.setItalic(italic); });
}

void LineBox::fit_height()
{
    resize(width(), sizeHint().height());
}

void LineBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit got_focus(index_);
}

void LineBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The key stops here, so QLineEdit does not emit its own returnPressed.
        emit enter_pressed(index_);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace tarvelo
