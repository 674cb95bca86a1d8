// The photo handled on the preview itself: dragging it moves the window as
// the scroll bars do, and the wheel steps the zoom bar. The bars stay the
// model: a drag only sets their values, clamped to their ranges.
#include "pictureeditor/picedit.h"
#include "pictureeditor/scroll_limits.h"
#include "widgets/picture_boxes.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace tarvelo {

bool PicEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == orginal_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: return orginal_MouseDown(*static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove: return orginal_MouseMove(*static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease: return orginal_MouseUp(*static_cast<QMouseEvent*>(event));
        case QEvent::Wheel: return orginal_Wheel(*static_cast<QWheelEvent*>(event));
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The bars are disabled while the picture is stretched: then there is nothing to move.
void PicEdit::show_handling_pointer()
{
    if (!scrollh_->isEnabled())
        orginal_->unsetCursor();
    else
        orginal_->setCursor(drag_ ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

bool PicEdit::orginal_MouseDown(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || !scrollh_->isEnabled())
        return false;
    drag_ = Drag{event.position(), scroll_value(*scrollh_), scroll_value(*scrollv_)};
    show_handling_pointer();
    return true;
}

bool PicEdit::orginal_MouseMove(const QMouseEvent& event)
{
    if (!drag_)
        return false;
    // Preview pixels to picture pixels: the preview shows the window whole.
    const QPointF moved = event.position() - drag_->from;
    const double across = zoom_factor_ * frame_w_ / std::max(1, orginal_->width());
    const double down = zoom_factor_ * frame_h_ / std::max(1, orginal_->height());
    const int left = scroll_value(*scrollh_);
    const int top = scroll_value(*scrollv_);
    // The photo follows the pointer, so the window moves the other way.
    set_scroll_value(*scrollh_, drag_->left - static_cast<int>(std::lround(moved.x() * across)));
    set_scroll_value(*scrollv_, drag_->top - static_cast<int>(std::lround(moved.y() * down)));
    if (scroll_value(*scrollh_) != left || scroll_value(*scrollv_) != top)
        draw_frame_view();
    return true;
}

bool PicEdit::orginal_MouseUp(const QMouseEvent& event)
{
    if (!drag_ || event.button() != Qt::LeftButton)
        return false;
    drag_.reset();
    show_handling_pointer();
    return true;
}

// Away from the user zooms in, as moving the zoom bar right does; one notch
// is one small step of the bar, and a touch pad's small turns add up to one.
bool PicEdit::orginal_Wheel(const QWheelEvent& event)
{
    if (!zoom_->isEnabled())
        return false;
    wheel_turned_ += event.angleDelta().y();
    constexpr int notch = 120;
    for (; wheel_turned_ >= notch; wheel_turned_ -= notch)
        zoom_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    for (; wheel_turned_ <= -notch; wheel_turned_ += notch)
        zoom_->triggerAction(QAbstractSlider::SliderSingleStepSub);
    return true;
}

}  // namespace tarvelo
