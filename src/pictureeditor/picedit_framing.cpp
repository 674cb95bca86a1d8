// Loading a picture and framing it to the object: the position modes, zoom
// and the window moved over the picture.
#include "model/conversions.h"
#include "pictureeditor/picedit.h"
#include "pictureeditor/scroll_limits.h"
#include "platform/dialogs.h"
#include "render/surface.h"
#include "widgets/busy_pointer.h"
#include "widgets/picture_boxes.h"
#include "widgets/remembered_folders.h"
#include "widgets/tag.h"
#include "widgets/twips_geometry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <string>

namespace tarvelo {
namespace {

// Objects are measured in the cover's pixels.
constexpr double twips_per_pixel = Surface::screen_twips_per_pixel;

// To the nearest integer, halves to even.
int rounded(double value)
{
    return round_to_int32(value).value_or(0);
}

}  // namespace

ImageResult PicEdit::read_object_size()
{
    const std::optional<int16_t> num = to_int16(tag(this).toStdString());
    if (!num)
        return ImageError{QStringLiteral("There is no picture object %1 to frame.").arg(tag(this))};
    const std::string object = "//object[@num='" + std::to_string(*num) + "']/objdim/@";
    const std::optional<double> width = to_double(app_.template_doc.select_node((object + "width").c_str())
                                                      .attribute().value());
    const std::optional<double> height = to_double(app_.template_doc.select_node((object + "height").c_str())
                                                       .attribute().value());
    obj_w_ = width.value_or(0) / twips_per_pixel;
    obj_h_ = round_to_int16(height.value_or(0) / twips_per_pixel).value_or(0);
    if (obj_w_ < 0.5 || obj_h_ < 1)
        return ImageError{QStringLiteral("The picture object %1 has no size.").arg(*num)};
    obj_ratio_ = obj_w_ / obj_h_;
    return {};
}

void PicEdit::Form_Activate()
{
    ImageResult failed = read_object_size();
    if (!failed) {
        if (obj_ratio_ * orginal_size_.height() > twips(Frame2_->width()) + 500)
            orginal_size_.setHeight(orginal_size_.height() / obj_ratio_);
        siz_->setText(QString::number(rounded(obj_w_)) + " X " + QString::number(obj_h_));
        failed = Paintnorm();
    }
    if (failed) {
        // Nothing to frame: say why and go back to the cover.
        report_failure(tag(Frame2_), *failed);
        reject();
    }
}

// A load that fails changes nothing, so the picture on show stays framed as it was.
ImageResult PicEdit::Paintnorm()
{
    BusyPointer busy;
    // The preview as place_orginal() will shape it, in the screen's own pixels.
    const QSizeF preview = QSizeF(pixels(obj_ratio_ * orginal_size_.height()), pixels(orginal_size_.height())) *
                           orginal_->devicePixelRatioF();
    if (ImageResult failed = photo_.load(tag(orginal_), QSizeF(obj_w_, obj_h_), preview))
        return failed;
    framing_steps_.clear();
    zoom_factor_ = 1;
    set_scroll_value(*zoom_, scroll_minimum(*zoom_));
    orginal_size_.setWidth(obj_ratio_ * orginal_size_.height());
    place_orginal();

    const double W = photo_.width();
    const double H = photo_.height();
    double q = 0;
    if (obj_ratio_ * H > W) {
        frame_w_ = W;
        frame_h_ = W / obj_ratio_;
        q = obj_w_ / frame_w_;
    } else {
        frame_w_ = obj_ratio_ * H;
        frame_h_ = H;
        q = obj_h_ / frame_h_;
    }
    const int zoom_limit = q > 1 ? 10 : rounded(q * 10 + 1);
    set_scroll_limits(*zoom_, 10, zoom_limit);

    // Compared as products: the quotients of a picture with exactly the
    // object's proportions may differ in their last bit.
    const int mode = W * orginal_size_.height() < H * orginal_size_.width() ? 2 : 1;
    set_tag(Frame1_, QString::number(mode));
    picstat_[mode]->setChecked(true);
    picstat_Click(mode);
    return {};
}

void PicEdit::picstat_Click(int mode)
{
    set_tag(Frame1_, QString::number(mode));
    const double W = photo_.width();
    const double H = photo_.height();
    const bool bars = mode == 1 || mode == 2;
    for (QScrollBar* bar : {scrollv_, scrollh_, zoom_})
        bar->setEnabled(bars);
    show_handling_pointer();
    if (mode == 1) {
        frame_w_ = obj_ratio_ * H;
        frame_h_ = H;
        set_scroll_maximum(*scrollh_, rounded(W - zoom_factor_ * frame_w_));
        set_scroll_value(*scrollh_, rounded(scroll_maximum(*scrollh_) / 2.0));
        set_scroll_value(*scrollv_, 0);
    } else if (mode == 2) {
        frame_w_ = W;
        frame_h_ = W / obj_ratio_;
        set_scroll_maximum(*scrollv_, rounded(H - zoom_factor_ * frame_h_));
        set_scroll_value(*scrollv_, rounded(scroll_maximum(*scrollv_) / 2.0));
        set_scroll_value(*scrollh_, 0);
    } else if (mode == 0) {
        frame_w_ = W;
        frame_h_ = H;
        set_scroll_value(*scrollh_, 0);
        set_scroll_value(*scrollv_, 0);
    }
    set_scroll_value(*zoom_, scroll_minimum(*zoom_));
    draw_frame_view();
    QCoreApplication::processEvents();
}

QSize PicEdit::object_size() const
{
    return {rounded(obj_w_), obj_h_};
}

void PicEdit::paint_framed_picture(const ImageComponent& image, double scale_x, double scale_y)
{
    PiP_->setGeometry(QRect(QPoint(0, 0), object_size()));
    PiP_->clear();
    const QRectF window(scroll_value(*scrollh_) * scale_x, scroll_value(*scrollv_) * scale_y,
                        zoom_factor_ * frame_w_ * scale_x, zoom_factor_ * frame_h_ * scale_y);
    if (const std::optional<QImage> picture = image.GetPicture(window, object_size()))
        PiP_->paint_picture(*picture, QRectF(QPointF(0, 0), object_size()));
}

void PicEdit::draw_frame_view()
{
    // The limits before the drawing: a window that zooming out has pushed
    // past the picture's edge is drawn back inside it, not with a blank strip.
    set_scroll_maximum(*scrollh_, rounded(photo_.width() - zoom_factor_ * frame_w_));
    set_scroll_maximum(*scrollv_, rounded(photo_.height() - zoom_factor_ * frame_h_));
    if (!photo_.is_loaded())
        return;
    // Enough pixels for the object in the window as it is now zoomed.
    const double needed = std::max(obj_w_ / (zoom_factor_ * frame_w_), obj_h_ / (zoom_factor_ * frame_h_));
    const ImageComponent& shown = photo_.for_scale(needed);
    paint_framed_picture(shown, double(shown.ImageWidth()) / photo_.width(),
                         double(shown.ImageHeight()) / photo_.height());
    orginal_->clear();
    orginal_->paint_picture(PiP_->persistent_image(), QRectF(orginal_->rect()));
}

// The active control of the design: a bar repaints only when the user moved it.
bool PicEdit::is_active(const QScrollBar* control) const
{
    return moved_by_user_ == control;
}

void PicEdit::zoom_Change()
{
    zoom_factor_ = scroll_value(*zoom_) / 10.0f;
    if (is_active(zoom_))
        draw_frame_view();
}

void PicEdit::zoom_Scroll()
{
    zoom_factor_ = scroll_value(*zoom_) / 10.0f;
    draw_frame_view();
}

void PicEdit::scrollh_Change()
{
    if (is_active(scrollh_))
        draw_frame_view();
}

void PicEdit::scrollh_Scroll()
{
    draw_frame_view();
}

void PicEdit::scrollv_Change()
{
    if (is_active(scrollv_))
        draw_frame_view();
}

void PicEdit::scrollv_Scroll()
{
    draw_frame_view();
}

void PicEdit::loadpic_Click()
{
    const std::optional<QString> path =
        choose_photo(this, app_, QStringLiteral("All supported Images|*.gif;*.jpg;*.jpeg;*.bmp;*.png;*.tif"));
    if (!path || !QFileInfo(*path).isFile())
        return;
    const QString before = tag(orginal_);
    set_tag(orginal_, *path);
    if (const ImageResult failed = Paintnorm()) {
        set_tag(orginal_, before);
        report_failure(tag(loadpic_).arg(QFileInfo(*path).fileName()), *failed);
    }
}

void PicEdit::report_failure(const QString& what, const ImageError& failure)
{
    dialogs().message(this, what + "\n" + failure.description, windowTitle(), MessageIcon::warning);
}

}  // namespace tarvelo
