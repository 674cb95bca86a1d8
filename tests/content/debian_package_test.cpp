// The Debian package, made by CPack from this build: the control fields a
// package manager needs and exactly the files cmake --install puts under /usr.
#include "bundled_content.h"
#include "model/config.h"
#include "support/tool_run.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

using tarvelo::test::run_program;
using tarvelo::test::ToolRun;

namespace {

// Looks each name up on the PATH and keeps those not found, so an empty result means that all are
// there.
QStringList missing_programs(const QStringList& programs)
{
    QStringList missing;
    for (const QString& program : programs)
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing << program;
    return missing;
}

// Every path under root, with its kind: folders end in "/", programs in " *",
// links show their target.
QStringList tree_listing(const QString& root)
{
    QStringList listing;
    // Hidden files and links with a missing target are listed too, so a stray entry shows up when
    // two trees are compared.
    QDirIterator entries(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        QString line = QDir(root).relativeFilePath(entry.filePath());
        // The link test comes first because isDir() and isExecutable() look at the target of a
        // link. The target is shown as it is stored in the link, not resolved.
        if (entry.isSymLink())
            line += " -> " + QString::fromStdString(std::filesystem::read_symlink(entry.filePath().toStdString()));
        else if (entry.isDir())
            line += "/";
        else if (entry.isExecutable())
            line += " *";
        listing << line;
    }
    // QDirIterator promises no order; two listings can only be compared once they are sorted.
    listing.sort();
    return listing;
}

// Reads "Name: value" lines. A line that starts with a space continues the field before it and is
// added after a newline, so a value holds '\n' only if it had such lines.
QMap<QString, QString> control_fields(const QByteArray& control)
{
    QMap<QString, QString> fields;
    QString last;
    for (const QString& line : QString::fromUtf8(control).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(' ')) {
            fields[last] += '\n' + line;
            continue;
        }
        last = line.section(':', 0, 0);
        // Taking everything after the first colon keeps later ones: "Name: a:b" gives "a:b".
        fields[last] = line.section(':', 1).trimmed();
    }
    return fields;
}

// Cuts each relation at its first space: "libc6 (>= 2), libmdb3" gives libc6 and libmdb3. Of
// alternatives such as "a | b" only the first name is kept.
QSet<QString> package_names(const QString& relation_list)
{
    QSet<QString> names;
    for (const QString& relation : relation_list.split(',', Qt::SkipEmptyParts))
        names << relation.trimmed().section(' ', 0, 0);
    return names;
}

// The Debian package that holds the file a font family is drawn from.
QString package_of_family(const QString& family)
{
    // fc-match prints the path of the file fontconfig picks for the family, and dpkg-query answers
    // with "package: path", so the text before the first colon is the package. If no package owns
    // the file, the result is empty and the dependency check reports the family.
    const ToolRun match = run_program("fc-match", {"--format=%{file}", family});
    const ToolRun owner = run_program("dpkg-query", {"--search", QString::fromLocal8Bit(match.out)});
    return QString::fromLocal8Bit(owner.out).section(':', 0, 0);
}

}  // namespace

TEST(DebianPackage, HoldsTheInstallTreeWithItsDependencies)
{
    const QStringList missing = missing_programs({"dpkg-deb", "dpkg-shlibdeps", "fc-match"});
    if (!missing.isEmpty())
        GTEST_SKIP() << "The Debian package is not checked: " << missing.join(", ").toStdString()
                     << " missing (scripts/install-deps installs them)";

    QTemporaryDir scratch;
    // The package is written to the scratch folder and goes away with it at the end of the test.
    const ToolRun pack = run_program(TARVELO_CPACK, {"--config", TARVELO_BUILD_DIR "/CPackConfig.cmake", "-B",
                                                     scratch.path()});
    ASSERT_EQ(pack.exit_code, 0) << pack.out.constData() << pack.err.constData();
    const QString architecture = QString::fromLocal8Bit(run_program("dpkg", {"--print-architecture"}).out).trimmed();
    // On amd64 a version 1.2 would give tarvelo_1.2_amd64.deb. The check below stops the test if
    // CPack named the file otherwise, before any tool is run on a path that does not exist.
    const QString package =
        scratch.filePath(QStringLiteral("tarvelo_%1_%2.deb").arg(tarvelo::config::version, architecture));
    ASSERT_TRUE(QFileInfo::exists(package)) << pack.out.constData();

    const auto fields = control_fields(run_program("dpkg-deb", {"--field", package}).out);
    EXPECT_EQ(fields.value("Package"), "tarvelo");
    EXPECT_EQ(fields.value("Version"), tarvelo::config::version);
    EXPECT_EQ(fields.value("Architecture"), architecture);
    EXPECT_EQ(fields.value("Section"), "graphics");
    EXPECT_TRUE(fields.value("Maintainer").contains('@')) << fields.value("Maintainer").toStdString();
    // control_fields() puts a newline only before continuation lines, so finding one shows that
    // text follows the synopsis.
    EXPECT_TRUE(fields.value("Description").contains('\n')) << "a synopsis and a long description";
    const QSet<QString> depends = package_names(fields.value("Depends"));
    // The libraries the programs and the browser module link, found by dpkg-shlibdeps.
    for (const char* library : {"libc6", "libqt6widgets6", "libqt6printsupport6", "libmdb3", "libsqlite3-0",
                                "libpugixml1v5", "libqt6webenginewidgets6"})
        EXPECT_TRUE(depends.contains(library)) << library << " in " << fields.value("Depends").toStdString();
    // The packages of every face the bundled templates name.
    QSet<QString> families;
    // The set holds each family once, however many lines use it, so the two tools run once for
    // each family.
    for (const auto& bundled : tarvelo::test::bundled_templates())
        for (const pugi::xpath_node line : bundled.doc->select_nodes("//shura[@font]"))
            families << QString::fromUtf8(line.node().attribute("font").value());
    // Without this the loop below would pass unnoticed when no template was loaded.
    ASSERT_FALSE(families.isEmpty());
    for (const QString& family : families) {
        const QString font_package = package_of_family(family);
        EXPECT_TRUE(depends.contains(font_package))
            << family.toStdString() << " comes from \"" << font_package.toStdString() << "\", not a dependency";
    }

    // No maintainer scripts and no configuration files: removing the package
    // takes away every file it brought.
    const QString control = scratch.filePath("control");
    ASSERT_EQ(run_program("dpkg-deb", {"--control", package, control}).exit_code, 0);
    // A postinst script or a conffiles list would appear here as a further entry.
    EXPECT_EQ(QDir(control).entryList(QDir::Files, QDir::Name), QStringList({"control", "md5sums"}));

    const QString unpacked = scratch.filePath("package");
    ASSERT_EQ(run_program("dpkg-deb", {"--extract", package, unpacked}).exit_code, 0);
    // DESTDIR is put in front of the /usr prefix, so the files land in installed/usr, laid out
    // like the unpacked package. Without it the install would write to the /usr of the machine
    // running the test.
    QProcessEnvironment staging = QProcessEnvironment::systemEnvironment();
    staging.insert("DESTDIR", scratch.filePath("installed"));
    const ToolRun install = run_program(TARVELO_CMAKE, {"--install", TARVELO_BUILD_DIR, "--prefix", "/usr"}, staging);
    ASSERT_EQ(install.exit_code, 0) << install.err.constData();
    const QStringList files = tree_listing(unpacked);
    // This compares paths, kinds and link targets, but not what the files contain.
    EXPECT_EQ(files, tree_listing(scratch.filePath("installed")));

    // What a desktop and man(1) look for.
    for (const char* command : {"tarvelo", "tarvelo-render", "tarvelo-picdb"}) {
        // The " *" comes from tree_listing() and is given to executable files only; a link or a
        // file without the execute permission would not match.
        EXPECT_TRUE(files.contains(QStringLiteral("usr/bin/%1 *").arg(command))) << command;
        EXPECT_TRUE(files.contains(QStringLiteral("usr/share/man/man1/%1.1.gz").arg(command))) << command;
    }
    for (const char* file : {"usr/share/applications/tarvelo.desktop", "usr/share/doc/tarvelo/copyright",
                             "usr/share/doc/tarvelo/changelog.gz", "usr/share/icons/hicolor/256x256/apps/tarvelo.png"})
        EXPECT_TRUE(files.contains(file)) << file;
    EXPECT_EQ(files.filter(QRegularExpression("^usr/share/metainfo/.*\\.metainfo\\.xml$")).size(), 1);

    // lintian is optional: where it is missing, the checks above still count. Only its errors fail
    // the test, not its warnings.
    if (missing_programs({"lintian"}).isEmpty()) {
        const ToolRun lintian = run_program("lintian", {"--fail-on", "error", package});
        EXPECT_EQ(lintian.exit_code, 0) << lintian.out.constData() << lintian.err.constData();
    }
}

TEST(DebianPackage, AppStreamMetadataPassesValidation)
{
    if (!missing_programs({"appstreamcli"}).isEmpty())
        GTEST_SKIP() << "appstreamcli missing (scripts/install-deps installs it): the metadata is not validated";
    const QDir packaging(TARVELO_BUILD_DIR "/packaging");
    const QStringList metainfo = packaging.entryList({"*.metainfo.xml"});
    // Exactly one file must match, which also makes metainfo[0] below valid.
    ASSERT_EQ(metainfo.size(), 1);
    // With --no-net the web addresses in the metadata are not fetched, so the result does not
    // depend on a connection.
    const ToolRun validate = run_program("appstreamcli", {"validate", "--no-net", packaging.filePath(metainfo[0])});
    EXPECT_EQ(validate.exit_code, 0) << validate.out.constData() << validate.err.constData();
}
