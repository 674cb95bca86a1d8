#include "model/sample_store.h"
#include "support/test_files.h"
#include "support/tool_run.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

// Without --store the tool draws what the program's window shows: the user's
// store, which the first start makes from the sample store.
TEST(RenderToolStore, WithoutAStoreDrawsTheUsersContentMadeFromTheSamples)
{
    QTemporaryDir folder;
    const QString program = qEnvironmentVariable("TARVELO_PROGRAM_DIR");
    const QString weekly = program + "/templates/weekly.xml";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("appdata", folder.path());
    const auto render = [&](const QString& out, QStringList arguments) {
        arguments << "--template" << weekly << "--out" << folder.filePath(out);
        const test::ToolRun run = test::run_tool("tarvelo-render", arguments, environment);
        EXPECT_EQ(run.exit_code, 0) << run.err.constData();
        return QImage(folder.filePath(out));
    };

    const QImage first = render("first.png", {});
    const QString store = folder.filePath("Verodi/Tarvelo/textdata.xml");
    EXPECT_EQ(test::read_file(store), test::read_file(sample_store_path(program)));
    EXPECT_EQ(first, render("samples.png", {"--store", sample_store_path(program)}));

    // The user's own store is drawn and left as it is.
    const QByteArray own = "<data><weekly><girsa/></weekly></data>";
    test::write_file(store, own);
    EXPECT_NE(render("own.png", {}), first);
    EXPECT_EQ(test::read_file(store), own);
}
