// A process killed while it saves the store and the settings leaves each
// file as it was or as it was being saved, never in between.
#include "model/document_store.h"
#include "model/paths.h"
#include "model/settings.h"
#include "support/kill_test.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

using namespace tarvelo;

namespace {

// A store large enough that saving it takes a while.
std::string store_text(int variant)
{
    std::string versions;
    for (int i = 0; i < 2000; ++i)
        versions += "<girsa><text obj='1'>version " + std::to_string(i) + " of content " + std::to_string(variant) +
                    "</text><pictures obj='2'>nopic2</pictures></girsa>";
    return "<data><t>" + versions + "</t></data>";
}

TEST(KillTest, StoreAndSettingsSurviveFiftyKillsWhileSaving)
{
    QTemporaryDir folder;
    AppState app;
    app.appdata_dir = folder.path();
    app.textdata_path = folder.filePath("textdata.xml");
    const std::vector<test::KilledWriter> writers{
        {app.textdata_path,
         [&](int variant) {
             load_xml_string(app.textdata_doc, store_text(variant), true);
             ASSERT_TRUE(save_store(app).ok);
         }},
        {settings_path(app.appdata_dir),
         [&](int variant) {
             load_xml_string(app.config_doc,
                             "<interface><jpgcompress>" + std::to_string(70 + variant) +
                                 "</jpgcompress><lang>English</lang></interface>",
                             true);
             ASSERT_TRUE(store_settings(app).ok);
         }},
    };
    const test::KillTestResult result = test::run_kill_test(writers, 50, 16);
    EXPECT_EQ(result.kills, 50);
    EXPECT_GT(result.replaced, 0);  // kills fell while the child was saving
    EXPECT_TRUE(result.damaged.isEmpty()) << result.damaged.join('\n').toStdString();
}

}  // namespace
