// tarvelo-art: rasterises one SVG picture at its own size to a PNG file.
//   tarvelo-art [--keyed] [--dpi N] SOURCE.svg OUT.png
// --keyed makes white art on the key colour with hard edges, for pictures the
// cover tints; otherwise the picture keeps soft edges and its transparency.
// --dpi draws it finer than the screen's 96 dpi, for paper; the picture then
// names the screen size it covers, which is the SVG's size.
#include "keyed_picture.h"
#include "imaging/artwork_size.h"
#include "imaging/png_writer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString& reason)
{
    std::fprintf(stderr, "tarvelo-art: %s\n", qPrintable(reason));
    return 1;
}

constexpr double screen_dots_per_inch = 96;

QImage draw_svg(QSvgRenderer& renderer, double dots_per_inch)
{
    const QSize size = (QSizeF(renderer.defaultSize()) * (dots_per_inch / screen_dots_per_inch)).toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

bool save_png(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && !tarvelo::write_artwork_png(image, file) && file.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Rasterises an SVG picture to PNG, at its own size or finer.");
    const QCommandLineOption keyed_option("keyed", "Make white art on the key colour with hard edges.");
    parser.addOption(keyed_option);
    const QCommandLineOption dpi_option("dpi", "Draw at N dots per inch (96 draws at the SVG's own size).", "N", "96");
    parser.addOption(dpi_option);
    parser.addPositionalArgument("source", "SVG file.");
    parser.addPositionalArgument("out", "PNG file to write.");
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return fail("needs SOURCE.svg and OUT.png");
    bool dpi_ok = false;
    const double dots_per_inch = parser.value(dpi_option).toDouble(&dpi_ok);
    if (!dpi_ok || dots_per_inch < screen_dots_per_inch || dots_per_inch > 1200)
        return fail(QStringLiteral("--dpi takes 96 to 1200, not %1").arg(parser.value(dpi_option)));

    QSvgRenderer renderer(files[0]);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        return fail(QStringLiteral("cannot read %1").arg(files[0]));

    QImage image = draw_svg(renderer, dots_per_inch);
    if (parser.isSet(keyed_option))
        image = tarvelo::keyed_picture(image);
    if (dots_per_inch != screen_dots_per_inch) {
        tarvelo::set_artwork_screen_size(image, renderer.defaultSize());
        image.setDotsPerMeterX(qRound(dots_per_inch / 0.0254));
        image.setDotsPerMeterY(qRound(dots_per_inch / 0.0254));
    }
    if (!save_png(image, files[1]))
        return fail(QStringLiteral("cannot write %1").arg(files[1]));
    return 0;
}
