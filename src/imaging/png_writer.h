#pragma once
// Writing PNG files with settings for their use that Qt's PNG writer does not
// offer (it leaves zlib's default level and tries every filter on each row),
// and deflated in bands on all cores.
#include <QImage>
#include <QString>
#include <optional>

class QIODevice;

namespace tarvelo {

// Writes `picture`, 32 bits a pixel (RGB32 or ARGB32 of either kind) and
// opaque, to `device` as 8-bit RGB; the alpha byte is left out. The density
// goes in a pHYs chunk. The error when it cannot be written.
std::optional<QString> write_png(const QImage& picture, int dots_per_metre, QIODevice& device);

// Writes artwork that the program reads at every start as 8-bit RGBA, or RGB
// when every pixel is opaque, in a file that is small and quick to decode,
// with the density and the text entries (Latin-1) of the picture.
std::optional<QString> write_artwork_png(const QImage& picture, QIODevice& device);

}  // namespace tarvelo
