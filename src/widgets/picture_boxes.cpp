#include "widgets/picture_boxes.h"

#include <QPainter>

namespace tarvelo {

ImageView::ImageView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image)
{
}

void ImageView::fit_to_image()
{
    resize(image_.size());
    update();
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

PersistentPictureBox::PersistentPictureBox(QColor back_colour, QWidget* parent)
    : QWidget(parent), back_colour_(back_colour)
{
}

void PersistentPictureBox::clear()
{
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(back_colour_);
    update();
}

void PersistentPictureBox::paint_picture(const QImage& picture, const QRectF& target)
{
    if (image_.size() != size())
        clear();
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    update();
}

void PersistentPictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (image_.isNull())
        painter.fillRect(rect(), back_colour_);
    else
        painter.drawImage(0, 0, image_);
}

// A resize that Qt delivers only when the box is first shown must not wipe
// the copy drawn into it before. A box nothing was drawn into paints its back
// colour without an image.
void PersistentPictureBox::resizeEvent(QResizeEvent*)
{
    if (!image_.isNull() && image_.size() != size())
        clear();
}

}  // namespace tarvelo
