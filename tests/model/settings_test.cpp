/*
 * Loads and stores the settings in a temporary folder and checks where the workspace folder and
 * the store path come from. A missing or malformed file yields a built-in default held in the
 * AppState document, and storing writes that document out. The folder tests steer appdata_base
 * through environment variables and then pass the resulting paths on to the functions that build
 * or choose folders.
 */
#include "model/paths.h"
#include "model/settings.h"

#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

TEST(Settings, MissingOrBrokenFileGivesTheFourLineDefault)
{
    QTemporaryDir folder;
    AppState app;
    app.appdata_dir = folder.path();
    load_settings(app);
    EXPECT_EQ(setting_text(app, "interface/lang"), "English");
    EXPECT_EQ(setting_text(app, "//jpgcompress"), "75");
    EXPECT_EQ(default_settings_text(),
              "<interface>\r\n<jpgcompress>75</jpgcompress>\r\n<lang>English</lang>\r\n</interface>");

    test::write_file(settings_path(folder.path()), "<interface><lang>");
    load_settings(app);
    EXPECT_EQ(setting_text(app, "interface/lang"), "English");
    // The default lives in memory only.
    EXPECT_EQ(test::read_file(settings_path(folder.path())), QByteArray("<interface><lang>"));

    // Storing keeps the broken file aside instead of overwriting it.
    ASSERT_TRUE(store_settings(app).ok);
    // The part of the name after the last hyphen varies, so the file is looked up by pattern.
    const QStringList aside = QDir(folder.path()).entryList({"config.xml.unreadable-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(test::read_file(QDir(folder.path()).filePath(aside[0])), QByteArray("<interface><lang>"));
    // The stored file ends in a line break that the default text itself lacks.
    EXPECT_EQ(test::read_file(settings_path(folder.path())),
              QByteArray::fromStdString(default_settings_text() + "\r\n"));
    // The file on disk is now well-formed, so a second store has nothing to put aside and the
    // count stays at 1.
    ASSERT_TRUE(store_settings(app).ok);
    EXPECT_EQ(QDir(folder.path()).entryList({"config.xml.unreadable-*"}).size(), 1);
}

TEST(Settings, EmptyInterfaceRootLoadsAndLeavesTheLanguageEmpty)
{
    QTemporaryDir folder;
    AppState app;
    app.appdata_dir = folder.path();
    test::write_file(settings_path(folder.path()), "<interface/>");
    load_settings(app);
    // An empty root is well-formed XML, so the default does not step in: the language is empty
    // here, not English.
    EXPECT_TRUE(app.config_doc.child("interface"));
    EXPECT_EQ(setting_text(app, "interface/lang"), "");
}

TEST(Settings, StoringWritesExactlyTheElementsHeldInTheirOrder)
{
    QTemporaryDir folder;
    AppState app;
    app.appdata_dir = folder.path();
    test::write_file(settings_path(folder.path()),
                     "<interface>\r\n<lang>Hebrew</lang>\r\n<extra a='1'/>\r\n<jpgcompress>60</jpgcompress>\r\n"
                     "</interface>");
    load_settings(app);
    app.config_doc.select_node("//jpgcompress").node().text().set("90");
    ASSERT_TRUE(store_settings(app).ok);
    // The file is written anew from the document, which is why a='1' comes back in double quotes.
    // The unknown extra element and the order, lang before jpgcompress, have to survive.
    EXPECT_EQ(test::read_file(settings_path(folder.path())),
              QByteArray("<interface>\r\n<lang>Hebrew</lang>\r\n<extra a=\"1\"/>\r\n<jpgcompress>90</jpgcompress>"
                         "\r\n</interface>\r\n"));
}

TEST(Folders, WorkspaceUnderAppdataOrTheXdgDataFolder)
{
    QTemporaryDir folder;
    qputenv("appdata", folder.path().toUtf8());
    EXPECT_EQ(appdata_base(), folder.path());
    EXPECT_EQ(workspace_folder(appdata_base()), folder.path() + "/Verodi/Tarvelo");
    ASSERT_TRUE(ensure_workspace_folders(appdata_base()));
    EXPECT_TRUE(QDir(folder.path() + "/Verodi/Tarvelo").exists());

    // XDG_DATA_HOME is consulted once appdata is gone. Both variables are unset by the end because
    // the other tests share this process's environment.
    qunsetenv("appdata");
    qputenv("XDG_DATA_HOME", folder.filePath("xdg").toUtf8());
    EXPECT_EQ(appdata_base(), folder.filePath("xdg"));
    ASSERT_TRUE(ensure_workspace_folders(appdata_base()));
    EXPECT_TRUE(QDir(folder.filePath("xdg/Verodi/Tarvelo")).exists());
    qunsetenv("XDG_DATA_HOME");
}

TEST(Folders, StoreInTheProgramFolderTakesPrecedence)
{
    QTemporaryDir program;
    QTemporaryDir workspace;
    // Neither file exists yet, so the workspace path is also the answer for a store still to be
    // made.
    EXPECT_EQ(choose_textdata_path(program.path(), workspace.path()), workspace.filePath("textdata.xml"));
    test::write_file(program.filePath("textdata.xml"), "<data/>");
    EXPECT_EQ(choose_textdata_path(program.path(), workspace.path()), program.filePath("textdata.xml"));
}
