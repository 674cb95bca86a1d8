// The toolbar's colour adjustments and the mirror, on the work image; each
// click adds to the ones before until the picture is loaded again.
#include "pictureeditor/picedit.h"
#include "platform/dialogs.h"
#include "widgets/busy_pointer.h"

namespace tarvelo {

void PicEdit::Picbar_ButtonClick(const QString& key)
{
    std::optional<int32_t> tint;
    if (key == u"sepia") {
        tint = dialogs().colour(this, 0, true);
        if (!tint)
            return;
    }
    BusyPointer busy;
    // Failures are passed over: the picture stays as it was and is drawn again.
    const auto record = [&](ImageResult result, FramingStep step) {
        if (!result)
            framing_steps_.push_back(step);
    };
    using Kind = FramingStep::Kind;
    if (key == u"reset") {
        if (!work_image_.ResetImage())
            framing_steps_.clear();
    } else if (key == u"morebright") {
        record(work_image_.Brightness(20), {Kind::brightness, 20});
    } else if (key == u"lessbright") {
        record(work_image_.Brightness(-20), {Kind::brightness, -20});
    } else if (key == u"morecont") {
        record(work_image_.Contrast(20), {Kind::contrast, 20});
    } else if (key == u"lesscont") {
        record(work_image_.Contrast(-20), {Kind::contrast, -20});
    } else if (tint) {
        record(work_image_.Tint(100, *tint), {Kind::tint, *tint});
    } else if (key == u"EdgeDetect") {
        record(work_image_.DetectEdges(), {Kind::edges, 0});
    }
    refresh_screen_copies();
    draw_frame_view();
}

// The tick is not consulted: every click mirrors the picture once more.
void PicEdit::flip_Click()
{
    BusyPointer busy;
    if (!work_image_.FlipImage())
        framing_steps_.push_back({FramingStep::Kind::flip, 0});
    refresh_screen_copies();
    draw_frame_view();
}

}  // namespace tarvelo
