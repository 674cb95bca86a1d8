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
    if (key == u"reset")
        (void)work_image_.ResetImage();
    else if (key == u"morebright")
        (void)work_image_.Brightness(20);
    else if (key == u"lessbright")
        (void)work_image_.Brightness(-20);
    else if (key == u"morecont")
        (void)work_image_.Contrast(20);
    else if (key == u"lesscont")
        (void)work_image_.Contrast(-20);
    else if (tint)
        (void)work_image_.Tint(100, *tint);
    else if (key == u"EdgeDetect")
        (void)work_image_.DetectEdges();
    refresh_screen_copies();
    draw_frame_view();
}

// The tick is not consulted: every click mirrors the picture once more.
void PicEdit::flip_Click()
{
    BusyPointer busy;
    (void)work_image_.FlipImage();
    refresh_screen_copies();
    draw_frame_view();
}

}  // namespace tarvelo
