#pragma once
// Saving the cover as a PDF file: one page of the paper's size, its texts
// and shapes as vectors (text that can be selected and searched, fonts
// embedded) and its pictures at their own resolution.
#include "export/cover_snapshot.h"
#include "imaging/image_component.h"

#include <QSizeF>
#include <QString>
#include <functional>

namespace tarvelo {

// Written through a temporary file renamed into place.
ImageResult save_cover_pdf(CoverSnapshot& cover, const QString& path);

// The same for a page that `draw` draws: a painter in pixels at the dots per
// inch it is given, the paper's top-left corner at its origin. Nothing is
// drawn for a paper of no size.
using PageDrawing = std::function<void(QPainter& page, double dots_per_inch)>;
ImageResult save_cover_pdf(QSizeF paper_twips, const PageDrawing& draw, const QString& path);

}  // namespace tarvelo
