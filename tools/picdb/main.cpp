// tarvelo-picdb: builds the SQLite picture databases (mastheads in `logobank`,
// fixed artwork in `fixpic`) that the program reads beside itself, and reads
// them and the Access ones.
#include "imaging/image_component.h"
#include "model/bounded_file.h"
#include "model/config.h"
#include "picture_db_writer.h"
#include "render/picture_database.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

using namespace tarvelo;

namespace {

// Goes to stdout with status 0 for --help, and to stderr with status 1 through usage_error.
const char* const usage =
    "Usage: tarvelo-picdb create DB\n"
    "  or:  tarvelo-picdb add DB TABLE TITLE PICTURE\n"
    "  or:  tarvelo-picdb list DB [TABLE]\n"
    "  or:  tarvelo-picdb extract DB TABLE TITLE OUT\n"
    "Builds and reads the picture databases of the program folder.\n"
    "\n"
    "Commands:\n"
    "  create DB                      make DB with the tables logobank and fixpic\n"
    "  add DB TABLE TITLE PICTURE     store a picture file under a title\n"
    "  list DB [TABLE]                print table, title and size of every picture\n"
    "  extract DB TABLE TITLE OUT     write the picture found under a title to OUT\n"
    "\n"
    "TABLE is logobank or fixpic. list and extract also read Access (.mdb) databases; extract\n"
    "finds titles as the program does: the first row whose title matches, letter case ignored.\n"
    "\n"
    "Options:\n"
    "  -h, --help                     print this help\n"
    "  --version, --program-version   print the program's version\n";

// Gives back status 1 so that a command can report and stop in one statement, `return fail(...)`.
int fail(const QString& reason)
{
    std::fprintf(stderr, "tarvelo-picdb: %s\n", qPrintable(reason));
    return 1;
}

int usage_error()
{
    std::fputs(usage, stderr);
    return 1;
}

int create(const QStringList& arguments)
{
    // The list holds only what follows the command word, so `create pics.db` arrives here with
    // size 1.
    if (arguments.size() != 1)
        return usage_error();
    // An engaged optional means failure and carries the reason, so the test reads true when
    // something went wrong.
    if (auto failed = create_picture_db(arguments[0]))
        return fail(*failed);
    return 0;
}

int add(const QStringList& arguments)
{
    if (arguments.size() != 4)
        return usage_error();
    const FileBytes read = read_bounded_file(arguments[3], max_picture_file_bytes);
    if (!read.bytes)
        return fail(QStringLiteral("%1: %2").arg(arguments[3], read.error));
    const QByteArray& bytes = *read.bytes;
    // Only what the program will be able to show goes in.
    ImageComponent image;
    // The decoded image serves only as a test and is dropped afterwards; the database receives the
    // file's own bytes, without re-encoding.
    if (auto failed = image.LoadBytes(bytes))
        return fail(QStringLiteral("%1: %2").arg(arguments[3], failed->description));
    // add_picture checks the table name itself, so an unreadable picture is reported before an
    // unknown table.
    if (auto failed = add_picture(arguments[0], arguments[1], arguments[2], bytes))
        return fail(*failed);
    return 0;
}

int list(const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.size() > 2)
        return usage_error();
    // value(1) gives an empty string when there is no second argument, so leaving TABLE out and
    // passing "" both list the two tables.
    const QString table = arguments.value(1);
    if (!table.isEmpty() && !is_picture_table(table))
        return fail(QStringLiteral("unknown table \"%1\" (use logobank or fixpic)").arg(table));
    const QStringList tables = table.isEmpty() ? QStringList{"logobank", "fixpic"} : QStringList{table};
    // Everything is read before anything is printed, so a failure prints no half list.
    QStringList lines;
    for (const QString& name : tables) {
        const DbPictureRows listed = list_db_pictures(arguments[0], name.toStdString());
        if (!listed.rows)
            return fail(listed.error);
        for (const DbPictureRow& row : *listed.rows)
            lines << QStringLiteral("%1\t%2\t%3\n").arg(name, row.title).arg(row.bytes);
    }
    QTextStream out(stdout);
    // Titles are written as UTF-8 whatever the locale's encoding is.
    out.setEncoding(QStringConverter::Utf8);
    out << lines.join(QString());
    return 0;
}

int extract(const QStringList& arguments)
{
    if (arguments.size() != 4)
        return usage_error();
    const DbImageBytes found = read_db_image_bytes(arguments[0], arguments[1].toStdString(), arguments[2]);
    if (!found.bytes)
        return fail(found.error);
    // QSaveFile collects the output in a temporary file and puts it in place at commit, so a
    // failure leaves an earlier OUT as it was.
    QSaveFile out(arguments[3]);
    // The order matters: each step runs only if the one before it succeeded, and commit comes last
    // because it makes the result visible. A write reports failure as -1, hence the comparison
    // with 0.
    if (!out.open(QIODevice::WriteOnly) || out.write(embedded_picture(*found.bytes)) < 0 || !out.commit())
        return fail(QStringLiteral("%1: %2").arg(arguments[3], out.errorString()));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty())
        return usage_error();
    // Taking from an empty list is not allowed, so the check above must come first. After this the
    // list holds just the operands, which is what the size tests in the commands count: `add DB
    // TABLE TITLE PICTURE` leaves four.
    const QString command = arguments.takeFirst();
    if (command == "--help" || command == "-h") {
        std::fputs(usage, stdout);
        return 0;
    }
    if (command == "--version" || command == "--program-version") {
        std::printf("tarvelo-picdb (%s) %s\n", config::edition, config::version);
        return 0;
    }
    if (command == "create")
        return create(arguments);
    if (command == "add")
        return add(arguments);
    if (command == "list")
        return list(arguments);
    if (command == "extract")
        return extract(arguments);
    return usage_error();
}
