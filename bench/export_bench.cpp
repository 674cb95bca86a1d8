// The richest bundled cover (most objects) drawn for paper at 300 dpi: the
// drawing, then saving it as PNG (Qt's writer at its default compression and
// at lower zlib levels: Qt's scale of 0 to 100 is zlib's 0 to 9), JPEG and
// PDF. What a framed 24-megapixel photo adds to the 300-dpi cover when it is
// framed again from the photo. Two covers as PDF files against rsvg-convert
// making a PDF of the same cover as SVG, the two run in turns.
#include "bench_timer.h"
#include "cover_svg.h"
#include "process_run.h"
#include "program_folder.h"
#include "imaging/framing_record.h"
#include "export/cover_snapshot.h"
#include "export/save_cover_image.h"
#include "export/save_cover_pdf.h"
#include "model/document_store.h"
#include "model/template_file.h"
#include "model/xml_file.h"
#include "render/render_cover.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace tarvelo;

namespace {

// An odd count, because the median is the element at size / 2 after sorting: of 7 times that is
// index 3, the true middle one.
constexpr int runs = 7;
constexpr double dots_per_inch = 300;

// Counts the object elements of each template that loads and keeps the path of the largest. The
// result is an empty string when no template loads or none holds an object.
QString richest_template(const QString& program_folder)
{
    QString richest;
    size_t most = 0;
    for (const QFileInfo& file : QDir(program_folder + "/templates").entryInfoList({"*.xml"}, QDir::Files)) {
        pugi::xml_document doc;
        if (!load_template(doc, file.filePath()).ok)
            continue;
        const size_t objects = doc.select_nodes("//objects/object").size();
        // Strictly greater, so of two templates with equally many objects the one listed first
        // stays chosen and the choice does not change between runs.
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
    // The image is encoded into memory, so the time holds the encoder's work and no disk writing;
    // the buffer's size is the PNG's size in bytes.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A negative level leaves the writer's compression unset.
    if (level >= 0)
        writer.setCompression(level);
    writer.write(image);
    return buffer.size();
}

// A camera photo of 6000 x 4000 pixels, framed into the first picture object
// of `template_path` as the picture editor frames it (fitted to the height),
// with its framing record; the store's version shows it. Returns the
// object's pixels on screen.
QSize frame_camera_photo(AppState& app, const QString& template_path, const QString& workspace)
{
    QImage photo(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x * 255 / 6000, y * 255 / 4000, (x * 7 + y * 13) % 256);
    }
    const QString source = workspace + "/camera.jpg";
    photo.save(source, "jpeg", 90);

    load_template(app.template_doc, template_path);
    const pugi::xml_node object = app.template_doc.select_node("//object[@objtype='picture']").node();
    const QSize object_pixels(object.child("objdim").attribute("width").as_int() / 15,
                              object.child("objdim").attribute("height").as_int() / 15);
    const double frame_width = 4000.0 * object_pixels.width() / object_pixels.height();
    FramingRecord record = *framing_record_of(source);
    record.source_size = photo.size();
    record.window = QRectF((6000 - frame_width) / 2, 0, frame_width, 4000);
    record.position_mode = 1;
    QDir(workspace).mkpath("temppic");
    ImageComponent framed;
    (void)framed.LoadFromPicture(photo);
    (void)framed.LoadFromPicture(*framed.GetPicture(record.window, object_pixels));
    (void)framed.SetJpegQuality(80);
    (void)framed.SaveFile(workspace + "/temppic/camera-framed.jpg");
    (void)write_framing_record(framing_record_path(workspace + "/temppic/camera-framed.jpg"), record);

    const std::string id = template_id(app.template_doc);
    const std::string store = "<data><" + id + "><girsa><pictures obj='" + object.attribute("num").value() +
                              "'>camera-framed.jpg</pictures></girsa></" + id + "></data>";
    load_xml_string(app.textdata_doc, store, true);
    return object_pixels;
}

// A whole cover drawn at 300 dpi and saved as PNG, from a snapshot of its
// own, so no framed picture is kept from an earlier run.
double drawn_and_saved_ms(const AppState& app, const ValueCoverHost& host, const QString& out)
{
    return bench::median_ms(runs, [&] {
        // Made inside the timed work, so the cost of taking the snapshot counts too.
        CoverSnapshot cover(app, host, Surface());
        (void)save_cover_drawn_at(cover, dots_per_inch, out, {});
    });
}

// Reports time ratios and file sizes, ours divided by theirs, so a figure below 1 means ours is
// faster or smaller. Without rsvg-convert on the search path it prints a note and the other
// results stand.
void compare_pdf_with_rsvg_convert(const QString& program_folder, const QString& workspace)
{
    const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
    if (rsvg.isEmpty()) {
        std::printf("rsvg-convert not found (Debian package librsvg2-bin): no PDF comparison\n");
        return;
    }
    constexpr int pdf_runs = 15;
    std::vector<double> all_ratios;
    for (const char* name : {"weekly", "ofek"}) {
        const QString sample = program_folder + "/templates/" + name + ".xml";
        const QString svg = workspace + "/" + name + ".svg";
        // Written once, ahead of the timed runs, so making the SVG is in neither side's time.
        bench::write_cover_svg(program_folder, sample, svg);
        const QString ours_pdf = workspace + "/ours-" + name + ".pdf";
        const QString theirs_pdf = workspace + "/theirs-" + name + ".pdf";
        // Without stored content, as the SVG is drawn (a store that does not exist).
        const QStringList ours = {"--store", workspace + "/none.xml", "--template", sample, "--out", ours_pdf};
        const QStringList theirs = {"-f", "pdf", "-o", theirs_pdf, svg};
        std::vector<double> ratios;
        for (int run = 0; run < pdf_runs; ++run)
            ratios.push_back(bench::run_ms(program_folder + "/tarvelo-render", ours) / bench::run_ms(rsvg, theirs));
        // The ratios of both covers are pooled, 2 x 15 = 30 values, for the one overall median at
        // the end.
        all_ratios.insert(all_ratios.end(), ratios.begin(), ratios.end());
        const QByteArray prefix = QByteArray("pdf_") + name;
        bench::report((prefix + "_ratio_to_rsvg_convert_run_by_run").constData(), bench::median(ratios), "");
        // Both PDF files are still there from the last turn, so their sizes are read without
        // another run.
        bench::report((prefix + "_bytes").constData(), double(QFileInfo(ours_pdf).size()), "B");
        bench::report((prefix + "_rsvg_convert_bytes").constData(), double(QFileInfo(theirs_pdf).size()), "B");
        bench::report((prefix + "_size_ratio_to_rsvg_convert").constData(),
                      double(QFileInfo(ours_pdf).size()) / double(QFileInfo(theirs_pdf).size()), "");
    }
    bench::report("pdf_ratio_to_rsvg_convert_run_by_run", bench::median(all_ratios), "");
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

    AppState framed_app;
    framed_app.program_folder = app.program_folder;
    framed_app.edition = app.edition;
    framed_app.appdata_dir = workspace.path();
    const QSize object_pixels =
        frame_camera_photo(framed_app, app.program_folder + "/templates/weekly.xml", workspace.path());
    framed_app.paper_align = template_paper_align(framed_app.template_doc);
    ValueCoverHost framed_host = host;
    framed_host.template_id_value = template_id(framed_app.template_doc);
    const QString record = framing_record_path(workspace.filePath("temppic/camera-framed.jpg"));
    const QString kept_aside = record + ".aside";
    QFile::rename(record, kept_aside);
    const double from_framed_jpeg = drawn_and_saved_ms(framed_app, framed_host, out + ".png");
    QFile::rename(kept_aside, record);
    const double from_photo = drawn_and_saved_ms(framed_app, framed_host, out + ".png");
    bench::report("photo_cover_from_framed_jpeg_render_and_save_png", from_framed_jpeg, "ms");
    bench::report("photo_cover_from_24mp_photo_render_and_save_png", from_photo, "ms");
    bench::report("framed_24mp_photo_extra", from_photo - from_framed_jpeg, "ms");
    // The yardstick: the part framed from the photo alone, at the frame's size at 300 dpi.
    const FramingRecord framing = *read_framing_record(record);
    const QSize printed = (QSizeF(object_pixels) * dots_per_inch / 96).toSize();
    bench::report("framed_24mp_photo_from_source_alone", bench::median_ms(runs, [&] {
        (void)frame_from_source(framing, printed, ImageComponent::max_pixels);
    }), "ms");

    compare_pdf_with_rsvg_convert(app.program_folder, workspace.path());
    return 0;
}
