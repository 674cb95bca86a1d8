#pragma once
// Qt draws glyphs of more than 64 pixels from their outlines on every call,
// which makes headlines dozens of times slower than body text. Lines in such
// fonts are kept here as finished images and copied onto the surface.
#include "render/gdi_font.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <list>

class QPainter;

namespace tarvelo {

class LargeTextCache {
public:
    static constexpr size_t max_entries = 32;
    static constexpr qsizetype max_bytes = 64 << 20;

    // Fonts whose glyphs Qt does not cache, drawn `scale` device pixels to
    // each of the font's pixels.
    static bool wanted(const GdiFont& font, double scale);

    // Draws `text` as Surface::print does, with the top-left of its
    // (unturned) character cell at `origin`, in device pixels, the font
    // enlarged by `scale`.
    void draw(QPainter& painter, QPoint origin, const QString& text, const GdiFont& font, QColor colour,
              bool right_to_left, double scale);

private:
    struct Entry {
        QString key;
        QImage image;
        QPoint offset;  // of the image's top-left from the origin
    };
    std::list<Entry> entries_;  // most recently used first
    qsizetype bytes_ = 0;
};

}  // namespace tarvelo
