#pragma once
// The two kinds of picture box the output window is made of: one that shows
// an image owned elsewhere at its own size (the canvas), and one that keeps
// a persistent image of its own to draw copies into (the viewport).
#include <QImage>
#include <QWidget>

namespace tarvelo {

class ImageView : public QWidget {
public:
    ImageView(const QImage& image, QWidget* parent);
    // Takes the size of the image as it now stands.
    void fit_to_image();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& image_;
};

class PersistentPictureBox : public QWidget {
public:
    PersistentPictureBox(QColor back_colour, QWidget* parent);

    const QImage& persistent_image() const { return image_; }
    // Back to the plain back colour at the box's size.
    void clear();
    // Draws a scaled copy of `picture` into the persistent image, in pixels.
    void paint_picture(const QImage& picture, const QRectF& target);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor back_colour_;
    QImage image_;
};

}  // namespace tarvelo
