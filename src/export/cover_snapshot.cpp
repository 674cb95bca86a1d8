/*
 * Copies what a drawing of the cover reads, then draws from those copies at the resolution asked
 * for. The constructor fills the copies; drawing an image or a page makes a new surface scaled to
 * the resolution, and both ways end in the same call of render_cover. The host copy collects the
 * messages, which are cleared before each drawing.
 */
#include "export/cover_snapshot.h"

#include "imaging/image_component.h"
#include "render/render_cover.h"

#include <QPainter>

namespace tarvelo {

double twips_per_pixel_at(double dots_per_inch)
{
    // An inch is 1440 twips: 96 dots per inch give 15 twips a pixel, 300 give 4.8.
    return 1440 / dots_per_inch;
}

std::optional<QSize> cover_image_size(const pugi::xml_document& template_doc, double dots_per_inch)
{
    Surface paper(twips_per_pixel_at(dots_per_inch));
    set_paper_size(template_doc, paper);
    const QSize size(paper.to_pixels(paper.width_twips()), paper.to_pixels(paper.height_twips()));
    if (int64_t(size.width()) * size.height() > ImageComponent::max_pixels)
        return std::nullopt;
    return size;
}

CoverSnapshot::CoverSnapshot(const AppState& app, const CoverHost& host, const Surface& last_drawing)
{
    settings_.take_settings_of(last_drawing);
    app_.appdata_dir = app.appdata_dir;
    app_.interface_lang = app.interface_lang;
    app_.textdata_path = app.textdata_path;
    // A pugi document cannot be assigned; reset() clones the whole tree, so later edits to the
    // original do not reach this copy.
    app_.textdata_doc.reset(app.textdata_doc);
    app_.template_doc.reset(app.template_doc);
    app_.paper_align = app.paper_align;
    app_.program_folder = app.program_folder;
    app_.edition = app.edition;

    host_ = ValueCoverHost::copy_of(host);
}

QSizeF CoverSnapshot::paper_twips() const
{
    Surface paper;
    set_paper_size(app_.template_doc, paper);
    return {paper.width_twips(), static_cast<double>(paper.height_twips())};
}

std::optional<QSize> CoverSnapshot::image_size(double dots_per_inch) const
{
    return cover_image_size(app_.template_doc, dots_per_inch);
}

QImage CoverSnapshot::draw_image(double dots_per_inch)
{
    if (!image_size(dots_per_inch))
        return {};
    Surface surface(twips_per_pixel_at(dots_per_inch));
    draw(surface);
    return surface.image();
}

void CoverSnapshot::draw_page(QPainter& page, double dots_per_inch)
{
    Surface surface(twips_per_pixel_at(dots_per_inch));
    surface.draw_onto_page(&page);
    draw(surface);
}

void CoverSnapshot::draw(Surface& surface)
{
    host_.error_messages.clear();
    host_.notes.clear();
    // Taken again for each drawing, so that settings changed on one surface do not carry over to
    // the next.
    surface.take_settings_of(settings_);
    RenderContext context{app_, surface, host_};
    render_cover(context);
}

}  // namespace tarvelo
