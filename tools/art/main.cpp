// tarvelo-art: rasterises one SVG picture at its own size to a PNG file.
//   tarvelo-art [--keyed] SOURCE.svg OUT.png
// --keyed makes white art on the key colour with hard edges, for pictures the
// cover tints; otherwise the picture keeps soft edges and its transparency.
#include "keyed_picture.h"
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

QImage draw_svg(QSvgRenderer& renderer)
{
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter);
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
    parser.setApplicationDescription("Rasterises an SVG picture to PNG at its own size.");
    const QCommandLineOption keyed_option("keyed", "Make white art on the key colour with hard edges.");
    parser.addOption(keyed_option);
    parser.addPositionalArgument("source", "SVG file.");
    parser.addPositionalArgument("out", "PNG file to write.");
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return fail("needs SOURCE.svg and OUT.png");

    QSvgRenderer renderer(files[0]);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        return fail(QStringLiteral("cannot read %1").arg(files[0]));

    QImage image = draw_svg(renderer);
    if (parser.isSet(keyed_option))
        image = tarvelo::keyed_picture(image);
    if (!save_png(image, files[1]))
        return fail(QStringLiteral("cannot write %1").arg(files[1]));
    return 0;
}
