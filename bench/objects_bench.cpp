// A cover of many objects drawn as tarvelo-render draws it, first drawing of
// a fresh version included: the cost per object must not grow with the
// number of objects before it. Then the same cover chosen in the window,
// up to the preview shown with its hit areas. Also one star reaching far off the paper.
#include "bench_timer.h"
#include "far_star.h"
#include "program_folder.h"
#include "mainwindow/article.h"
#include "mainwindow/template_list.h"
#include "model/document_store.h"
#include "model/xml_file.h"
#include "render/pictures.h"
#include "render/render_cover.h"
#include "render/value_cover_host.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

namespace {

// Object numbers are 16-bit: beyond that many, numbers repeat (and objects
// share their content).
constexpr int distinct_numbers = 30000;

std::string text_object(int index, int num)
{
    const int left = (index % 20) * 580;
    const int top = (index / 20 % 40) * 400;
    return "<object num=\"" + std::to_string(num) + "\" objtype=\"text\"><objdim left=\"" + std::to_string(left) +
           "\" top=\"" + std::to_string(top) + "\" width=\"560\" height=\"380\" angel=\"0\"/>"
           "<pisca texttop=\"0\" linespc=\"20\"/><shura fontcolor=\"0\" font=\"Liberation Sans\" fontsize=\"9\" "
           "fstyle=\"regular\" charset=\"0\" align=\"left\" angel=\"0\"/></object>";
}

// Every other picture object is an empty frame, the rest show one fixed
// picture of temppic.
std::string picture_object(int index, int num)
{
    const std::string box = "<objdim left=\"" + std::to_string((index % 20) * 580) + "\" top=\"" +
                            std::to_string((index / 20 % 40) * 400) +
                            "\" width=\"560\" height=\"380\" angel=\"0\"/>";
    if (index % 2 == 0)
        return "<object num=\"" + std::to_string(num) + "\" objtype=\"picture\">" + box + "</object>";
    return "<object num=\"" + std::to_string(num) + "\" objtype=\"fixpicture\">" + box +
           "<picname>barcode.png</picname><kotarcolor>0</kotarcolor></object>";
}

std::string cover(int count, bool mixed)
{
    std::string objects;
    for (int i = 0; i < count; ++i) {
        const int num = i % distinct_numbers + 1;
        objects += mixed && i % 2 == 1 ? picture_object(i / 2, num) : text_object(i, num);
    }
    return "<template id=\"many\"><paper><align>ltr</align></paper><dimension width=\"11906\" height=\"16838\"/>"
           "<objects>" + objects + "</objects></template>";
}

double draw_ms(const QString& program_folder, int count, bool mixed)
{
    tarvelo::AppState app;
    tarvelo::load_xml_string(app.template_doc, cover(count, mixed), false);
    tarvelo::ValueCoverHost host;
    host.template_id_value = "many";
    host.title = "Tarvelo";
    host.folder = program_folder;
    // Without hit areas, as a redraw: an object whose number repeats would
    // otherwise be given up with the hit area it cannot have.
    host.hit_area_flag_is_empty = false;
    app.edition = tarvelo::EditionSettings::load(program_folder);
    const int runs = count >= 100000 ? 1 : 3;
    return tarvelo::bench::median_ms(runs, [&] {
        tarvelo::load_store(app, "many");  // a fresh version: the drawing creates its content
        tarvelo::Surface surface;
        tarvelo::RenderContext context{app, surface, host};
        tarvelo::render_cover(context);
    });
}

// The program's content beside one template of `count` text objects, the
// only one in the list: choosing it draws the cover, makes its hit areas and
// shows the preview.
// Object numbers repeat past 30,000, and an object whose hit area cannot be
// made is given up at the choice: the redraw after it draws every object.
struct WindowTimes {
    double chosen_ms;
    double redrawn_ms;
};

WindowTimes window_ms(const QString& program_folder, int count)
{
    QTemporaryDir folder;
    QTemporaryDir workspace;
    qputenv("appdata", workspace.path().toLocal8Bit());
    for (const QFileInfo& entry : QDir(program_folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry.fileName() != "templates")
            QFile::link(entry.absoluteFilePath(), folder.filePath(entry.fileName()));
    QDir(folder.path()).mkdir("templates");
    QFile file(folder.filePath("templates/many.xml"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(cover(count, false))) < 0)
        return {-1, -1};
    file.close();
    tarvelo::AppState app;
    app.program_folder = folder.path();
    tarvelo::Article window(app);
    window.show();
    auto* list = window.findChild<tarvelo::TemplateList*>("tavnit");
    list->setCurrentRow(0);
    WindowTimes times{};
    times.chosen_ms = tarvelo::bench::median_ms(3, [&] {
        window.tavnit_Click();
        window.repaint();
    });
    times.redrawn_ms = tarvelo::bench::median_ms(3, [&] {
        window.viewpic();
        window.repaint();
    });
    return times;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString program_folder = tarvelo::bench::program_folder();
    double ten_thousand = 0;
    for (int count : {5000, 10000, 20000, 100000}) {
        const double ms = draw_ms(program_folder, count, false);
        if (count == 10000)
            ten_thousand = ms;
        const std::string name = "objects_text_" + std::to_string(count);
        tarvelo::bench::report(name.c_str(), ms, "ms");
        tarvelo::bench::report((name + "_per_object").c_str(), ms * 1000 / count, "us");
        if (count == 100000)
            tarvelo::bench::report("objects_text_100000_over_10000", ms / ten_thousand, "times");
    }
    tarvelo::bench::report("objects_mixed_10000", draw_ms(program_folder, 10000, true), "ms");
    const WindowTimes window = window_ms(program_folder, 100000);
    tarvelo::bench::report("objects_window_100000_chosen", window.chosen_ms, "ms");
    tarvelo::bench::report("objects_window_100000_redrawn", window.redrawn_ms, "ms");
    tarvelo::bench::report("objects_far_star", tarvelo::bench::far_star_ms(program_folder), "ms");
    return 0;
}
