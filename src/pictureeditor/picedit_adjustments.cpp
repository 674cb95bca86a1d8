// The toolbar's colour adjustments and the mirror, on the work image; each
// click adds to the ones before until the picture is loaded again. Each shows
// at once on the screen's copy; the full photo follows in the background.
#include "pictureeditor/picedit.h"
#include "platform/dialogs.h"

namespace tarvelo {

void PicEdit::Picbar_ButtonClick(const QString& key)
{
    std::optional<int32_t> tint;
    if (key == u"sepia") {
        tint = dialogs().colour(this, 0, true);
        if (!tint)
            return;
    }
    // Failures are passed over: the picture stays as it was and is drawn again.
    if (key == u"reset")
        photo_.adjust([](ImageComponent& image) { return image.ResetImage(); });
    else if (key == u"morebright")
        photo_.adjust([](ImageComponent& image) { return image.Brightness(20); });
    else if (key == u"lessbright")
        photo_.adjust([](ImageComponent& image) { return image.Brightness(-20); });
    else if (key == u"morecont")
        photo_.adjust([](ImageComponent& image) { return image.Contrast(20); });
    else if (key == u"lesscont")
        photo_.adjust([](ImageComponent& image) { return image.Contrast(-20); });
    else if (tint)
        photo_.adjust([colour = *tint](ImageComponent& image) { return image.Tint(100, colour); });
    else if (key == u"EdgeDetect")
        photo_.adjust([](ImageComponent& image) { return image.DetectEdges(); });
    draw_frame_view();
}

// The tick is not consulted: every click mirrors the picture once more.
void PicEdit::flip_Click()
{
    photo_.adjust([](ImageComponent& image) { return image.FlipImage(); });
    draw_frame_view();
}

}  // namespace tarvelo
