// tarvelo-render as a batch tool: 100 covers (the bundled templates, several
// versions each) in one process against 100 processes of one cover each; and
// one cover as a whole process against the same cover as an SVG file drawn by
// rsvg-convert. The SVG is the cover's own drawing onto an SVG page, so it
// holds the same objects, fonts and pictures.
#include "bench_timer.h"
#include "cover_svg.h"
#include "process_run.h"
#include "program_folder.h"
#include "export/cover_snapshot.h"
#include "model/document_store.h"
#include "model/template_file.h"
#include "render/render_cover.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <vector>

using namespace tarvelo;

namespace {

constexpr int covers = 100;
constexpr int versions_each = 5;
constexpr int whole_process_runs = 31;

double median_run_ms(const QString& program, const QStringList& arguments)
{
    return bench::median_ms(whole_process_runs, [&] { bench::run_ms(program, arguments); });
}

// A store with `versions_each` versions of every template, so the batch
// has as many covers to draw.
void write_store(const QString& path, const QStringList& ids)
{
    QByteArray xml = "<data>";
    for (const QString& id : ids) {
        xml += "<" + id.toUtf8() + ">";
        for (int n = 0; n < versions_each; ++n)
            xml += "<girsa/>";
        xml += "</" + id.toUtf8() + ">";
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(xml + "</data>");
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QTemporaryDir workspace;
    qputenv("appdata", workspace.path().toLocal8Bit());
    const QString program_folder = tarvelo::bench::program_folder();
    const QString render = program_folder + "/tarvelo-render";

    QStringList templates, ids;
    for (const QFileInfo& file : QDir(program_folder + "/templates").entryInfoList({"*.xml"}, QDir::Files)) {
        pugi::xml_document doc;
        if (load_template(doc, file.filePath()).ok && templates.size() * versions_each < covers) {
            templates << file.filePath();
            ids << QString::fromStdString(template_id(doc));
        }
    }
    const QString store = workspace.filePath("textdata.xml");
    write_store(store, ids);

    QStringList batch{"--store", store};
    QList<QStringList> singles;
    for (const QString& path : templates) {
        batch << "--template" << path << "--all-versions" << workspace.filePath("batch");
        for (int n = 1; n <= versions_each; ++n)
            singles << QStringList{"--store", store, "--template", path, "--version", QString::number(n), "--out",
                                   workspace.filePath(QStringLiteral("single-%1.png").arg(n))};
    }
    const int drawn = static_cast<int>(singles.size());
    std::printf("covers: %d of %d templates\n", drawn, static_cast<int>(templates.size()));
    const double one_process = bench::median_ms(5, [&] { bench::run_ms(render, batch); });
    const double one_each = bench::median_ms(3, [&] {
        for (const QStringList& arguments : singles)
            bench::run_ms(render, arguments);
    });
    bench::report("batch_one_process", one_process, "ms");
    bench::report("batch_per_cover", one_process / drawn, "ms");
    bench::report("single_processes", one_each, "ms");
    bench::report("single_per_cover", one_each / drawn, "ms");
    bench::report("batch_ratio_to_single_processes", one_process / one_each, "");

    const QString sample = program_folder + "/templates/weekly.xml";
    const QString svg = workspace.filePath("cover.svg");
    bench::write_cover_svg(program_folder, sample, svg);
    // The SVG is drawn without stored content, so ours is too (a store that
    // does not exist), rather than from the sample covers the workspace holds.
    const QStringList ours_arguments = {"--store", workspace.filePath("none.xml"), "--template", sample, "--out",
                                        workspace.filePath("ours.png")};
    const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
    if (rsvg.isEmpty()) {
        bench::report("one_cover_process", median_run_ms(render, ours_arguments), "ms");
        std::printf("rsvg-convert not found (Debian package librsvg2-bin): no comparison\n");
        return 0;
    }
    // In turns, so a machine that slows down or speeds up meets both alike.
    const QStringList theirs_arguments = {"-o", workspace.filePath("theirs.png"), svg};
    std::vector<double> ours, theirs, ratios;
    for (int run = 0; run < whole_process_runs; ++run) {
        ours.push_back(bench::run_ms(render, ours_arguments));
        theirs.push_back(bench::run_ms(rsvg, theirs_arguments));
        ratios.push_back(ours.back() / theirs.back());
    }
    bench::report("one_cover_process", bench::median(ours), "ms");
    bench::report("rsvg_convert_process", bench::median(theirs), "ms");
    bench::report("one_cover_ratio_to_rsvg_convert", bench::median(ours) / bench::median(theirs), "");
    bench::report("one_cover_ratio_to_rsvg_convert_run_by_run", bench::median(ratios), "");
    return 0;
}
