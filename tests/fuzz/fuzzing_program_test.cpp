// The fuzzing program itself, run as a timed fuzzing run ends: a crash on
// the way out would be taken for a finding.
#include "support/tool_run.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(FuzzingProgram, EndsCleanlyAfterDrawingACover)
{
    const QDir templates(qEnvironmentVariable("TARVELO_PROGRAM_DIR") + "/templates");
    const QStringList names = templates.entryList({"*.xml"}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LSAN_OPTIONS", "suppressions=" TARVELO_LSAN_SUPPRESSIONS ":print_suppressions=0");
    const tarvelo::test::ToolRun run =
        tarvelo::test::run_program(TARVELO_FUZZ_REPLAY, {templates.filePath(names.first())}, environment);
    EXPECT_EQ(run.exit_code, 0) << run.err.constData();
}
