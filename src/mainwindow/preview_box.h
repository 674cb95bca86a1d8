#pragma once
// The preview `prev`: a persistent picture box that holds the fitted copy of
// the cover and carries the hit areas as children, in its own left-to-right
// coordinates.
#include "widgets/picture_boxes.h"

namespace tarvelo {

class PreviewBox : public PersistentPictureBox {
    Q_OBJECT
public:
    explicit PreviewBox(QWidget* parent);

    // Clears the box and draws `surface` smoothly scaled into the rectangle.
    void show_fitted_copy(const QImage& surface, const QRect& at);

signals:
    void mouse_moved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace tarvelo
