/*
 * Puts a picture's pixels on a 2 MB boundary, advises the kernel to use huge pages for them, and
 * gives the block to a QImage whose cleanup function frees it.
 */
#include "imaging/large_page_image.h"

#include <cstdlib>
#include <limits>
#include <sys/mman.h>

namespace tarvelo {
namespace {

constexpr size_t large_page = size_t(2) << 20;

void release(void* pixels)
{
    std::free(pixels);
}

}  // namespace

QImage large_page_image(QSize size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (size.isEmpty() || depth % 8 != 0)
        return QImage(size, format);
    // QImage's own lines: whole 32-bit words.
    const qsizetype line_bytes = ((qsizetype(size.width()) * depth + 31) / 32) * 4;
    // Half the maximum leaves room to round the length up to a whole large page below.
    if (line_bytes > std::numeric_limits<qsizetype>::max() / 2 / size.height())
        return QImage();
    const size_t bytes = size_t(line_bytes) * size_t(size.height());
    // At 32 bits, 1000 x 500 pixels take 2,000,000 bytes, under 2,097,152, so they stay an
    // ordinary QImage.
    if (bytes < large_page)
        return QImage(size, format);
    // Whole large pages from a large page's start, so each can be one.
    const size_t length = (bytes + large_page - 1) & ~(large_page - 1);
    void* pixels = std::aligned_alloc(large_page, length);
    if (!pixels)
        return QImage();
    (void)madvise(pixels, length, MADV_HUGEPAGE);
    QImage image(static_cast<uchar*>(pixels), size.width(), size.height(), line_bytes, format, release, pixels);
    // A null image never took the block over, so it is freed here.
    if (image.isNull())
        release(pixels);
    return image;
}

}  // namespace tarvelo
