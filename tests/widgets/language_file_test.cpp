#include "support/test_files.h"
#include "widgets/language_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

TEST(LanguageSection, ReadsTheNamedSectionAsTheProfileApiHandsItOver)
{
    const QString text = QStringLiteral(
        "[other]\r\nA.Caption=not this\r\n"
        "[Article]\r\n"
        "; a comment\r\n"
        "\r\n"
        "  count1.Tag =  Version\u00A0 \r\n"
        "lonely line\r\n"
        "form.Caption=Cover=editor\r\n"
        "[picform]\r\nB.Caption=nor this\r\n"
        "[article]\r\nC.Caption=a second section of the same name is not read\r\n");
    // Section names compare without letter case; blanks around key and value
    // go, a no-break space stays; a line without "=" is handed over as it is.
    EXPECT_EQ(read_language_section(text, "article"),
              QStringList({QStringLiteral("count1.Tag=Version\u00A0"), "lonely line", "form.Caption=Cover=editor"}));
    EXPECT_TRUE(read_language_section(text, "txtedit").isEmpty());
}

TEST(LanguageSection, OnlyEntriesThatFitWholeInTheBufferAreTaken)
{
    // Each entry is ten characters and its separator: "k0.Tag=abc".
    QString text = "[f]\n";
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("k%1.Tag=abc\n").arg(i % 10);
    const QStringList all = read_language_section(text, "f", 100000);
    ASSERT_EQ(all.size(), 200);
    // In a buffer of 1300, 118 entries of 11 characters fill 1298; the 119th is cut through.
    EXPECT_EQ(read_language_section(text, "f", 1300).size(), 118);
    // At the edge: 117 entries (1287) and one of 11 characters end at 1299,
    // which leaves room for the closing NUL; one character more does not.
    QString edge = "[f]\n";
    for (int i = 0; i < 117; ++i)
        edge += QStringLiteral("k%1.Tag=abc\n").arg(i % 10);
    EXPECT_EQ(read_language_section(edge + "k.Tag=abcde\n", "f", 1300).size(), 118);
    EXPECT_EQ(read_language_section(edge + "k.Tag=abcdef\n", "f", 1300).size(), 117);
    // By default a section as long as the profile API hands over is read whole.
    EXPECT_EQ(read_language_section(text, "f").size(), 200);
}

TEST(LanguageText, Utf8WhenValidElseTheEditionsCodePage)
{
    EXPECT_EQ(decode_language_text("\xEF\xBB\xBF" "caf\xC3\xA9", false), QStringLiteral("café"));
    EXPECT_EQ(decode_language_text("caf\xE9", false), QStringLiteral("café"));
    // The same byte in the Hebrew edition's code page is a Hebrew letter.
    EXPECT_EQ(decode_language_text("\xE9", true), QStringLiteral("\u05D9"));
}

TEST(LanguageFilePath, FindsTheFileWithoutLetterCaseAndNothingOutsideTheFolder)
{
    QTemporaryDir program;
    QDir(program.path()).mkpath("language");
    write_file(program.path() + "/language/english.lng", "[article]\n");
    write_file(program.path() + "/secret.lng", "[article]\n");
    EXPECT_EQ(language_file_path(program.path(), "English"), program.path() + "/language/english.lng");
    for (const char* name : {"", "French", "../secret", "..", "a/../../secret"})
        EXPECT_TRUE(language_file_path(program.path(), name).isEmpty()) << name;
}

}  // namespace
}  // namespace tarvelo::test
