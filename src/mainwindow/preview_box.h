#pragma once
// The preview `prev`: shows the fitted copy of the cover and carries the hit
// areas as children, in its own (left-to-right) coordinates.
#include <QImage>
#include <QWidget>

namespace tarvelo {

class PreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit PreviewBox(QWidget* parent);

    // Scales `surface` smoothly into the rectangle and shows it there.
    void show_fitted_copy(const QImage& surface, const QRect& at);
    void clear_picture();

    const QImage& picture() const { return picture_; }
    QPoint picture_position() const { return position_; }

signals:
    void mouse_moved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QPoint position_;
};

}  // namespace tarvelo
