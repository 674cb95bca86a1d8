#pragma once
// A blank picture of a cover's size whose pixels lie on the system's large
// (2 MB) pages where it gives them. A canvas is written all over at once; on
// small pages each of its thousands of pages costs a fault of its own, which
// takes longer than drawing the cover. The pixels come from the heap, within
// its limits; only pages it maps anew (blocks beyond its mapping threshold)
// can become large.
#include <QImage>
#include <QSize>

namespace tarvelo {

// Null when there is no memory for it, as QImage's own.
QImage large_page_image(QSize size, QImage::Format format);

}  // namespace tarvelo
