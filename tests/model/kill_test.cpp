// A process killed while it saves the store and the settings leaves each
// file as it was or as it was being saved, never in between.
#include "support/kill_test.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

TEST(KillTest, StoreAndSettingsSurviveFiftyKillsWhileSaving)
{
    QTemporaryDir folder;
    AppState app;
    app.appdata_dir = folder.path();
    app.textdata_path = folder.filePath("textdata.xml");
    const test::KillTestResult result = test::run_kill_test(test::store_and_settings_writers(app, 2000), 50, 16);
    EXPECT_EQ(result.kills, 50);
    EXPECT_GT(result.replaced, 0);  // kills fell while the child was saving
    EXPECT_TRUE(result.damaged.isEmpty()) << result.damaged.join('\n').toStdString();
}
