#pragma once
// A bundled cover as an SVG file: the cover's own drawing onto an SVG page, so
// it holds the same objects, fonts and pictures; what rsvg-convert is given in
// the comparisons.
#include "export/cover_snapshot.h"
#include "model/document_store.h"
#include "model/template_file.h"

#include <QPainter>
#include <QSvgGenerator>

namespace tarvelo::bench {

inline void write_cover_svg(const QString& program_folder, const QString& template_path, const QString& svg_path)
{
    AppState app;
    app.program_folder = program_folder;
    app.edition = EditionSettings::load(program_folder);
    load_template(app.template_doc, template_path);
    app.paper_align = template_paper_align(app.template_doc);
    ValueCoverHost host;
    host.template_id_value = template_id(app.template_doc);
    host.title = "Tarvelo";
    host.folder = program_folder;
    host.hit_area_flag_is_empty = false;
    (void)load_store(app, host.template_id_value);
    CoverSnapshot cover(app, host, Surface());
    const QSize size = *cover.image_size(screen_dots_per_inch);
    QSvgGenerator svg;
    svg.setFileName(svg_path);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(static_cast<int>(screen_dots_per_inch));
    QPainter page(&svg);
    cover.draw_page(page, screen_dots_per_inch);
}

}  // namespace tarvelo::bench
