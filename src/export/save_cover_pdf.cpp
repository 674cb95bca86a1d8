/*
 * Writes a one-page PDF through a QPdfWriter on a QSaveFile. The snapshot overload only supplies
 * the paper size and a callback; the other overload does the work and can draw any page. The
 * target path is untouched until commit, so a failure before it leaves an older file as it was.
 */
#include "export/save_cover_pdf.h"

#include "model/config.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace tarvelo {
namespace {

// Positions on the page are this fine; texts and shapes stay vectors.
constexpr double pdf_dots_per_inch = 600;

}  // namespace

ImageResult save_cover_pdf(CoverSnapshot& cover, const QString& path)
{
    return save_cover_pdf(cover.paper_twips(),
                          [&](QPainter& page, double dots_per_inch) { cover.draw_page(page, dots_per_inch); }, path);
}

ImageResult save_cover_pdf(QSizeF paper, const PageDrawing& draw, const QString& path)
{
    if (paper.width() < 1 || paper.height() < 1)
        return ImageError{QStringLiteral("The cover has no paper to print on")};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ImageError{file.errorString()};
    {
        // The inner block destroys painter and writer before the commit, so nothing writes to the
        // file after it.
        QPdfWriter writer(&file);
        writer.setCreator(QString::fromLatin1(config::edition));
        // What viewers show in their title bar, as for a saved picture.
        writer.setTitle(QFileInfo(path).completeBaseName());
        // A point is 20 twips: 11906 twips become 595.3 points. ExactMatch keeps Qt from replacing
        // the size with a standard one close to it.
        writer.setPageSize(QPageSize(paper / 20, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(static_cast<int>(pdf_dots_per_inch));
        QPainter page;
        if (!page.begin(&writer)) {
            file.cancelWriting();
            return ImageError{QStringLiteral("The PDF file could not be started")};
        }
        draw(page, pdf_dots_per_inch);
        if (!page.end()) {
            file.cancelWriting();
            return ImageError{QStringLiteral("The PDF file could not be written")};
        }
    }
    if (!file.commit())
        return ImageError{file.errorString()};
    return {};
}

}  // namespace tarvelo
