/*
 * Checks how a bare picture name is looked up in two temppic folders and which folder receives
 * framed pictures. The program's folder comes first in both cases, and an empty path means that
 * neither will do.
 */
#include "model/paths.h"
#include "model/temppic.h"

#include "support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

TEST(Temppic, BareNamesAreFoundInTheProgramFolderFirstThenTheWorkspace)
{
    QTemporaryDir program;
    QTemporaryDir workspace;
    QDir().mkpath(temppic_folder(program.path()));
    QDir().mkpath(temppic_folder(workspace.path()));
    const QString in_program = QDir(temppic_folder(program.path())).filePath("both.jpg");
    test::write_file(in_program, "p");
    test::write_file(QDir(temppic_folder(workspace.path())).filePath("both.jpg"), "w");
    // Two dots inside a name are harmless and must be accepted; it is .. as a step in a path that
    // is refused.
    const QString dotted = QDir(temppic_folder(workspace.path())).filePath("cover..1.jpg");
    test::write_file(dotted, "w");
    test::write_file(QDir(program.path()).filePath("outside.jpg"), "o");

    EXPECT_EQ(find_temppic_file(program.path(), workspace.path(), "both.jpg"), in_program);
    EXPECT_EQ(find_temppic_file(program.path(), workspace.path(), "cover..1.jpg"), dotted);
    // A backslash separates folders on Windows and is a plain character elsewhere, so that form
    // must find nothing on either.
    for (const char* name : {"", ".", "..", "../outside.jpg", "..\\outside.jpg", "missing.jpg"})
        EXPECT_TRUE(find_temppic_file(program.path(), workspace.path(), name).isEmpty()) << name;
}

TEST(Temppic, FramedPicturesGoToTheProgramFolderUnlessItCannotBeWritten)
{
    QTemporaryDir root;
    const QString program = root.filePath("program");
    const QString workspace = root.filePath("workspace");
    QDir().mkpath(program);
    EXPECT_EQ(framed_picture_folder(program, workspace), temppic_folder(program));
    EXPECT_TRUE(QFileInfo(temppic_folder(program)).isDir());
    // Hidden files are listed too, so a file left over from trying whether the folder can be
    // written would show up.
    EXPECT_TRUE(QDir(temppic_folder(program)).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A program folder that is a file can hold no folder at all.
    const QString blocked = root.filePath("blocked");
    test::write_file(blocked, "");
    EXPECT_EQ(framed_picture_folder(blocked, workspace), temppic_folder(workspace));
    EXPECT_TRUE(framed_picture_folder(blocked, blocked).isEmpty());
}
