// The framing record written with the framed picture: the photo, the part of
// it on show and what was done to it, so a finer drawing can frame it again.
#include "pictureeditor/picedit.h"
#include "pictureeditor/scroll_limits.h"
#include "widgets/tag.h"

#include <QFile>
#include <QGroupBox>
#include <QScrollBar>

namespace tarvelo {

void PicEdit::write_framing_record(const QString& framed_path) const
{
    const QString path = framing_record_path(framed_path);
    std::optional<FramingRecord> record = framing_record_of(tag(orginal_));
    if (record) {
        record->source_size = QSize(photo_.width(), photo_.height());
        record->window = QRectF(scroll_value(*scrollh_), scroll_value(*scrollv_), zoom_factor_ * frame_w_,
                                zoom_factor_ * frame_h_);
        record->position_mode = tag(Frame1_).toInt();
        record->steps = framing_steps_;
    }
    // Without a record the framed picture is what every drawing shows; a
    // record left from an earlier picture of the same name must not stay.
    if (!record || tarvelo::write_framing_record(path, *record))
        QFile::remove(path);
}

}  // namespace tarvelo
