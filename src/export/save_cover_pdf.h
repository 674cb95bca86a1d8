#pragma once
// Saving the cover as a PDF file: one page of the paper's size, its texts
// and shapes as vectors (text that can be selected and searched, fonts
// embedded) and its pictures at their own resolution.
#include "export/cover_snapshot.h"
#include "imaging/image_component.h"

#include <QString>

namespace tarvelo {

// Written through a temporary file renamed into place.
ImageResult save_cover_pdf(CoverSnapshot& cover, const QString& path);

}  // namespace tarvelo
