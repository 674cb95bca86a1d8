// The richest bundled cover (most objects) drawn for paper at 300 dpi: the
// drawing, then saving it as PNG (Qt's writer at its default compression and
// at lower zlib levels: Qt's scale of 0 to 100 is zlib's 0 to 9), JPEG and
// PDF.
#include "bench_timer.h"
#include "program_folder.h"
#include "export/cover_snapshot.h"
#include "export/save_cover_image.h"
#include "export/save_cover_pdf.h"
#include "model/document_store.h"
#include "model/template_file.h"
#include "render/render_cover.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>

using namespace tarvelo;

namespace {

constexpr int runs = 7;
constexpr double dots_per_inch = 300;

QString richest_template(const QString& program_folder)
{
    QString richest;
    size_t most = 0;
    for (const QFileInfo& file : QDir(program_folder + "/templates").entryInfoList({"*.xml"}, QDir::Files)) {
        pugi::xml_document doc;
        if (!load_template(doc, file.filePath()).ok)
            continue;
        const size_t objects = doc.select_nodes("//objects/object").size();
        if (objects > most) {
            most = objects;
            richest = file.filePath();
        }
    }
    return richest;
}

// Qt's PNG writer is libpng; `level` is on Qt's scale, -1 zlib's default.
qint64 write_png(const QImage& image, int level)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (level >= 0)
        writer.setCompression(level);
    writer.write(image);
    return buffer.size();
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QTemporaryDir workspace;
    qputenv("appdata", workspace.path().toLocal8Bit());

    AppState app;
    app.program_folder = tarvelo::bench::program_folder();
    app.edition = EditionSettings::load(app.program_folder);
    const QString path = richest_template(app.program_folder);
    load_template(app.template_doc, path);
    app.paper_align = template_paper_align(app.template_doc);
    ValueCoverHost host;
    host.template_id_value = template_id(app.template_doc);
    host.title = "Tarvelo";
    host.folder = app.program_folder;
    (void)load_store(app, host.template_id_value);
    Surface screen;
    RenderContext context{app, screen, host};
    render_cover(context);
    host.hit_area_flag_is_empty = false;
    std::printf("template: %s\n", qPrintable(QFileInfo(path).baseName()));

    CoverSnapshot cover(app, host, screen);
    QImage fine;
    bench::report("render_300dpi", bench::median_ms(runs, [&] { fine = cover.draw_image(dots_per_inch); }), "ms");
    std::printf("pixels: %dx%d\n", fine.width(), fine.height());

    const double qt_default = bench::median_ms(runs, [&] { write_png(fine, -1); });
    bench::report("png_qt_default", qt_default, "ms");
    bench::report("png_qt_default_bytes", write_png(fine, -1), "B");
    for (const int level : {12, 34, 67}) {
        const QByteArray name = "png_level_" + QByteArray::number(level);
        const double time = bench::median_ms(runs, [&] { write_png(fine, level); });
        bench::report(name.constData(), time, "ms");
        bench::report((name + "_ratio_to_qt_default").constData(), time / qt_default, "");
        bench::report((name + "_bytes").constData(), write_png(fine, level), "B");
    }

    const QString out = workspace.filePath("cover");
    bench::report("save_png", bench::median_ms(runs, [&] { (void)save_cover_image(fine, out + ".png", {}, 300); }),
                  "ms");
    bench::report("save_jpg", bench::median_ms(runs, [&] { (void)save_cover_image(fine, out + ".jpg", {}, 300); }),
                  "ms");
    bench::report("render_and_save_png",
                  bench::median_ms(runs, [&] { (void)save_cover_drawn_at(cover, 300, out + ".png", {}); }), "ms");
    bench::report("save_pdf", bench::median_ms(runs, [&] { (void)save_cover_pdf(cover, out + ".pdf"); }), "ms");
    return 0;
}
