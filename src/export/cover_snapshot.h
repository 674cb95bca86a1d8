#pragma once
// A copy of everything a drawing of the cover reads (the template, the
// store, and the window state the drawing goes by), so the cover can be
// drawn again away from the windows: at another resolution, onto a printer
// or a PDF page, on another thread.
#include "model/app_state.h"
#include "render/value_cover_host.h"

#include <QImage>
#include <QSizeF>
#include <optional>

class QPainter;

namespace tarvelo {

inline constexpr double screen_dots_per_inch = 96;

double twips_per_pixel_at(double dots_per_inch);

// The size in pixels of the template's cover drawn at `dots_per_inch`; empty
// when that image would pass the pixel limit of pictures.
std::optional<QSize> cover_image_size(const pugi::xml_document& template_doc, double dots_per_inch);

class CoverSnapshot {
public:
    // `last_drawing` is the surface the window drew on, whose drawing
    // settings the next drawing starts from.
    CoverSnapshot(const AppState& app, const CoverHost& host, const Surface& last_drawing);

    // The paper in twips, as the drawing sizes it.
    QSizeF paper_twips() const;
    // The size in pixels of a drawing at `dots_per_inch`; empty when that
    // image would pass the pixel limit of pictures.
    std::optional<QSize> image_size(double dots_per_inch) const;

    // A drawing at `dots_per_inch` onto a new image; null beyond the limit.
    QImage draw_image(double dots_per_inch);
    // A drawing onto `page`, a painter whose units are pixels at
    // `dots_per_inch`, with the paper's top-left corner at its origin.
    void draw_page(QPainter& page, double dots_per_inch);

    // The "Error" messages of the last drawing (missing pictures).
    const QStringList& errors() const { return host_.error_messages; }
    // The notes of the last drawing (framed photos drawn from the screen's picture).
    const QStringList& notes() const { return host_.notes; }

private:
    void draw(Surface& surface);

    AppState app_;
    ValueCoverHost host_;
    Surface settings_;  // only its drawing settings
};

}  // namespace tarvelo
