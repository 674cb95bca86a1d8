// Every installed command answers --help and names the program's version,
// with no display: the manual pages are made from these answers.
#include "model/config.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

using tarvelo::test::run_tool;
using tarvelo::test::ToolRun;

namespace {

QProcessEnvironment without_display()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    return environment;
}

}  // namespace

TEST(CommandLine, EveryCommandAnswersHelpAndItsVersion)
{
    const QByteArray version = QByteArray(" (") + tarvelo::config::edition + ") " + tarvelo::config::version + "\n";
    for (const char* command : {"tarvelo", "tarvelo-render", "tarvelo-picdb"}) {
        const ToolRun help = run_tool(command, {"--help"}, without_display());
        EXPECT_EQ(help.exit_code, 0) << command << help.err.constData();
        EXPECT_TRUE(help.out.startsWith("Usage: ")) << command << help.out.constData();
        EXPECT_TRUE(help.out.contains("--program-version")) << command;

        const ToolRun printed = run_tool(command, {"--program-version"}, without_display());
        EXPECT_EQ(printed.exit_code, 0) << command << printed.err.constData();
        EXPECT_EQ(printed.out, command + version);
    }
    // Where --version is free it means the same.
    for (const char* command : {"tarvelo", "tarvelo-picdb"})
        EXPECT_EQ(run_tool(command, {"--version"}, without_display()).out, command + version) << command;
}

TEST(CommandLine, RenderToolKeepsVersionForTheContentVersion)
{
    const ToolRun run = run_tool("tarvelo-render", {"--version"}, without_display());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("--version")) << run.err.constData();
}

TEST(CommandLine, ProgramRefusesArgumentsItDoesNotKnow)
{
    QProcessEnvironment environment = without_display();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* argument : {"--bogus", "cover.xml"}) {
        const ToolRun run = run_tool("tarvelo", {argument}, environment);
        EXPECT_EQ(run.exit_code, 1) << argument;
        EXPECT_TRUE(run.err.contains(QByteArray(argument).replace("--", ""))) << run.err.constData();
    }
}
