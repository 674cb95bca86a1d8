// A cover of pictures: a tinted masthead and a fixed picture from the
// picture database, three framed pictures of which one is turned. Drawn
// with each database format, and with the bundled database, whose artwork is
// drawn for paper; reports the first drawing after a start (as the window
// draws it, after its warm-up), the median drawing time and the share of it
// spent fetching the two database pictures.
#include "bench_timer.h"
#include "program_folder.h"
#include "export/warm_up.h"
#include "model/document_store.h"
#include "model/xml_file.h"
#include "render/picture_database.h"
#include "render/render_cover.h"
#include "render/sqlite_handles.h"
#include "render/value_cover_host.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

using namespace tarvelo;

namespace {

// Sample count for the repeated drawings and fetches; the first drawing is timed once, because a
// second run would no longer be a first one.
constexpr int runs = 60;

QString fixture(const QString& name)
{
    // TARVELO_TEST_DATA has to be a string literal: it is joined to the "/picdb/" literal at
    // compile time.
    return QStringLiteral(TARVELO_TEST_DATA "/picdb/") + name;
}

QByteArray read_all(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The SQLite form of the two rows the cover uses, made from the same pictures.
bool write_sqlite(const QString& path)
{
    sqlite3* opened = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &opened);
    // Declared outside the loop, so it outlives the statement wrapper, which is destroyed at the
    // end of each pass.
    SqliteDatabase db(opened);
    for (const auto& [table, title, file] : {std::tuple{"logobank", "Daily Planet", "trvdb-logobank-Daily_Planet.png"},
                                              std::tuple{"fixpic", "star", "trvdb-fixpic-star.png"}}) {
        // The table name is pasted into the SQL because SQLite binds values, not identifiers;
        // title and image go through ?1 and ?2.
        const std::string create = std::string("CREATE TABLE IF NOT EXISTS ") + table +
                                   " (ID INTEGER PRIMARY KEY, Title TEXT, image BLOB)";
        sqlite3_exec(db.get(), create.c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* prepared = nullptr;
        const std::string insert = std::string("INSERT INTO ") + table + " (Title, image) VALUES (?1, ?2)";
        sqlite3_prepare_v2(db.get(), insert.c_str(), -1, &prepared, nullptr);
        SqliteStatement statement(prepared);
        // SQLITE_STATIC tells SQLite not to copy what is bound, so these bytes must stay alive and
        // unchanged until sqlite3_step has run.
        const QByteArray bytes = read_all(fixture(file));
        sqlite3_bind_text(statement.get(), 1, title, -1, SQLITE_STATIC);
        sqlite3_bind_blob(statement.get(), 2, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        // An INSERT returns no rows, so success is SQLITE_DONE. A failed open, create or prepare
        // also ends here: the statement is then null and stepping it returns an error code.
        if (sqlite3_step(statement.get()) != SQLITE_DONE)
            return false;
    }
    return true;
}

// A framed picture as the picture editor writes it: a JPEG of the frame's size.
void write_framed_picture(const QString& path, int width, int height, int seed)
{
    QImage photo(width, height, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, width, height);
    // The seed sets the hue: 1, 2 and 3 give 70, 140 and 210, and the second stop lies 40 further
    // on, at most 250. The 40 is added after the modulo, so a seed must keep the sum below 360,
    // the limit of fromHsv.
    sky.setColorAt(0, QColor::fromHsv(seed * 70 % 360, 120, 230));
    sky.setColorAt(1, QColor::fromHsv(seed * 70 % 360 + 40, 200, 90));
    painter.fillRect(photo.rect(), sky);
    for (int i = 0; i < 40; ++i)
        painter.fillRect((i * 37 * seed) % width, (i * 53) % height, 30, 20, QColor::fromHsv(i * 9 % 360, 180, 200));
    // Painting ends before the image is encoded, as the painter itself lives until the function
    // returns.
    painter.end();
    photo.save(path, "JPEG", 80);
}

// The two database pictures drawn.
struct DatabasePictures {
    const char* masthead;
    const char* fixed;
};

// The placeholders %1 and %2 take the titles of the masthead and the fixed picture. Objects 2 to 4
// find their files through the obj numbers in cover_store, so the two texts must be changed
// together.
const char* cover_template =
    "<template id='pictures'><paper><align>rtl</align></paper><dimension width='11906' height='16838'/><objects>"
    "<object num='1' objtype='koteret'><objdim left='600' top='300' width='4500' height='1200'/>"
    "<picname>%1</picname><kotarcolor>255</kotarcolor><showbutton>True</showbutton></object>"
    "<object num='2' objtype='picture'><objdim left='600' top='2000' width='6000' height='4500'/></object>"
    "<object num='3' objtype='picture'><objdim left='7000' top='2000' width='4300' height='6000' angel='12'/>"
    "</object>"
    "<object num='4' objtype='picture'><objdim left='600' top='7000' width='6000' height='6000'/></object>"
    "<object num='5' objtype='fixpicture'><objdim left='9000' top='14000' width='1500' height='1500'/>"
    "<picname>%2</picname><kotarcolor>0</kotarcolor></object>"
    "</objects></template>";

// The element under data bears the template's id, "pictures", which measure also gives the host.
// The file names are those main writes into temppic.
const char* cover_store =
    "<data><pictures><girsa><pictures obj='2'>one.jpg</pictures><pictures obj='3'>two.jpg</pictures>"
    "<pictures obj='4'>three.jpg</pictures><cotarcolor obj='1'>255</cotarcolor></girsa></pictures></data>";

// One AppState serves the whole call, so pictures kept by the first drawing are there for the
// later ones, while each format starts with a fresh state.
void measure(const char* format, const QString& program_folder, DatabasePictures pictures)
{
    AppState app;
    app.program_folder = program_folder;
    load_xml_string(app.template_doc,
                    QString::fromLatin1(cover_template).arg(pictures.masthead, pictures.fixed).toStdString(), false);
    load_xml_string(app.textdata_doc, cover_store, false);
    app.paper_align = "rtl";
    ValueCoverHost host;
    host.template_id_value = "pictures";
    host.title = "Tarvelo";
    host.folder = program_folder;
    host.hit_area_flag_is_empty = false;
    Surface surface;
    RenderContext context{app, surface, host};

    // The first drawing decodes and frames every picture; later ones reuse
    // them. Before it, what the window loads once its first frame is shown.
    warm_up_drawing(program_folder, host.title);
    const double first = bench::median_ms(1, [&] { render_cover(context); });
    const double cover = bench::median_ms(runs, [&] { render_cover(context); });
    // Fetches through the same app.database_pictures the drawings used, after they have run, so
    // this is the cost in a warmed-up program and not that of a first read.
    const double fetching = bench::median_ms(runs, [&] {
        (void)load_db_image(host, app.database_pictures, logobank_table, pictures.masthead);
        (void)load_db_image(host, app.database_pictures, fixpic_table, pictures.fixed);
    });
    if (!host.error_messages.isEmpty())
        std::fprintf(stderr, "pictures: %s\n", qPrintable(host.error_messages.first()));
    const std::string prefix = std::string("pictures_") + format;
    bench::report((prefix + "_render_cover_first").c_str(), first, "ms");
    bench::report((prefix + "_render_cover_median").c_str(), cover, "ms");
    bench::report((prefix + "_load_db_image_median").c_str(), fetching, "ms");
    // A ratio of two separately taken medians: 0.5 ms of fetching against a 20 ms cover gives 2.5
    // %.
    bench::report((prefix + "_load_db_image_share").c_str(), 100.0 * fetching / cover, "%");
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    // A folder for each format, used as the program folder in its own measurement, so that each
    // holds a single database.
    QTemporaryDir access_folder;
    QTemporaryDir sqlite_folder;
    QTemporaryDir bundled_folder;
    for (const QTemporaryDir* folder : {&access_folder, &sqlite_folder, &bundled_folder}) {
        QDir(folder->path()).mkpath("temppic");
        // The sizes follow the template's frames at 15 units a pixel: 6000 x 4500 gives 400 x 300,
        // and 4300 x 6000 gives 287 x 400 after rounding.
        write_framed_picture(folder->filePath("temppic/one.jpg"), 400, 300, 1);
        write_framed_picture(folder->filePath("temppic/two.jpg"), 287, 400, 2);
        write_framed_picture(folder->filePath("temppic/three.jpg"), 400, 400, 3);
    }
    // Set up in full before anything is timed; the first step that fails skips the rest and ends
    // the run with exit code 1.
    if (!QFile::copy(fixture("trvdb.mdb"), access_folder.filePath("trvdb.mdb")) ||
        !write_sqlite(sqlite_folder.filePath("trvdb.sqlite")) ||
        !QFile::copy(bench::program_folder() + "/trvdb.sqlite", bundled_folder.filePath("trvdb.sqlite"))) {
        std::fprintf(stderr, "pictures: cannot set up the picture databases\n");
        return 1;
    }
    // These titles must match the rows write_sqlite inserts, as the pictures are looked up by
    // title.
    const DatabasePictures fixtures{"Daily Planet", "star"};
    measure("access", access_folder.path(), fixtures);
    measure("sqlite", sqlite_folder.path(), fixtures);
    measure("bundled", bundled_folder.path(), DatabasePictures{"weekly", "chart"});
    return 0;
}
