/*
 * Checks that a JPEG written by the command-line tool matches what save_cover_image writes for the
 * same cover at the user's quality. The tool runs twice against a temporary user folder, once for
 * a PNG and once for a JPEG. The PNG is then saved again in this process, and the files are
 * compared byte by byte.
 */
#include "export/save_cover_image.h"
#include "model/app_state.h"
#include "support/test_files.h"
#include "support/tool_run.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

const QByteArray striped_template =
    "<template id='striped'><paper><align>ltr</align></paper><dimension width='3000' height='3000'/>"
    "<objects/></template>";

// Runs the tool with `appdata` as the user's folder; returns its exit code.
int render_with_appdata(const QString& appdata, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only this variable is replaced; the tool inherits everything else from the test's own
    // environment.
    environment.insert("appdata", appdata);
    const test::ToolRun run = test::run_tool("tarvelo-render", arguments, environment);
    EXPECT_TRUE(run.err.isEmpty());
    return run.exit_code;
}

}  // namespace

TEST(RenderToolSave, WritesTheSameJpegAsTheWindowWithTheUsersQuality)
{
    QTemporaryDir folder;
    const QString template_path = folder.filePath("striped.xml");
    test::write_file(template_path, striped_template);
    const QString workspace = folder.filePath("Verodi/Tarvelo");
    ASSERT_TRUE(QDir().mkpath(workspace));
    // The settings must be in place before the tool runs, since each run is a new process.
    test::write_file(workspace + "/config.xml", "<config><jpgcompress>12</jpgcompress></config>");

    const QString png = folder.filePath("cover.png");
    const QString jpg = folder.filePath("cover.jpg");
    ASSERT_EQ(render_with_appdata(folder.path(), {"--template", template_path, "--out", png}), 0);
    ASSERT_EQ(render_with_appdata(folder.path(), {"--template", template_path, "--out", jpg}), 0);

    // The PNG is the canvas itself: saving it as the window does gives the same file.
    const QString by_window = folder.filePath("window.jpg");
    ASSERT_FALSE(save_cover_image(QImage(png, "png"), by_window, 12).has_value());
    EXPECT_EQ(test::read_file(jpg), test::read_file(by_window));
    // A second quality must give different bytes; otherwise the match above would hold even if the
    // setting were ignored.
    const QString other_quality = folder.filePath("other.jpg");
    ASSERT_FALSE(save_cover_image(QImage(png, "png"), other_quality, 75).has_value());
    EXPECT_NE(test::read_file(jpg), test::read_file(other_quality));
}
