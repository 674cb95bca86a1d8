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
    using Kind = FramingStep::Kind;
    const auto adjust = [&](const Adjustment& change, std::optional<FramingStep> step) {
        photo_.adjust(change);
        if (step)
            framing_steps_.push_back(*step);
        else
            framing_steps_.clear();
    };
    if (key == u"reset")
        adjust([](ImageComponent& image) { return image.ResetImage(); }, std::nullopt);
    else if (key == u"morebright")
        adjust([](ImageComponent& image) { return image.Brightness(20); }, FramingStep{Kind::brightness, 20});
    else if (key == u"lessbright")
        adjust([](ImageComponent& image) { return image.Brightness(-20); }, FramingStep{Kind::brightness, -20});
    else if (key == u"morecont")
        adjust([](ImageComponent& image) { return image.Contrast(20); }, FramingStep{Kind::contrast, 20});
    else if (key == u"lesscont")
        adjust([](ImageComponent& image) { return image.Contrast(-20); }, FramingStep{Kind::contrast, -20});
    else if (tint)
        adjust([colour = *tint](ImageComponent& image) { return image.Tint(100, colour); },
               FramingStep{Kind::tint, *tint});
    else if (key == u"EdgeDetect")
        adjust([](ImageComponent& image) { return image.DetectEdges(); }, FramingStep{Kind::edges, 0});
    draw_frame_view();
}

// The tick is not consulted: every click mirrors the picture once more.
void PicEdit::flip_Click()
{
    photo_.adjust([](ImageComponent& image) { return image.FlipImage(); });
    framing_steps_.push_back({FramingStep::Kind::flip, 0});
    draw_frame_view();
}

}  // namespace tarvelo
