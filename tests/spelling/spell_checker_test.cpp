/*
 * Checks the spelling code from the bottom up: a dictionary read straight from its files, the
 * personal word list on disk, then the checker that uses both. The dictionaries are the small ones
 * of the test data, so the answers do not depend on what the system has installed. Tests of the
 * checker keep one order: build it, prepare a language, wait for the load, then judge words. Lists
 * are written in temporary folders that go away with the test.
 */
#include "spelling/dictionary.h"
#include "spelling/personal_words.h"
#include "spelling/spell_checker.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// The macro must be a string literal, as it is joined to the folder name at compile time.
const QString fixtures = QStringLiteral(TARVELO_TEST_DATA "/spelling");

// Pairs the two files by code: "en_US" loads en_US.aff with en_US.dic. A failed load gives a null
// pointer, so callers assert the result before using it.
std::unique_ptr<Dictionary> fixture_dictionary(const char* code)
{
    return Dictionary::load(fixtures + "/" + code + ".aff", fixtures + "/" + code + ".dic");
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content. A failed open ends only this helper, because ASSERT returns from the
// function it stands in and the calling test runs on. The file closes on return, so the bytes are
// there when the tested code reads them.
void write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(Dictionary, SpeaksTheEncodingOfItsFiles)
{
    // The Hebrew fixture is ISO8859-8: words go to it and come back converted.
    const auto hebrew = fixture_dictionary("he_IL");
    ASSERT_TRUE(hebrew);
    EXPECT_TRUE(hebrew->correct(QString::fromUtf8("שלום")));
    EXPECT_TRUE(hebrew->correct(QString::fromUtf8("צה\"ל")));
    // The wrong form ends in an ordinary mem where the word needs the final one.
    EXPECT_FALSE(hebrew->correct(QString::fromUtf8("שלומ")));
    EXPECT_TRUE(hebrew->suggestions(QString::fromUtf8("שלומ"), 8).contains(QString::fromUtf8("שלום")));
    // A word its encoding cannot hold is not its to judge.
    EXPECT_TRUE(hebrew->correct(QString::fromUtf8("ŵ")));

    const auto english = fixture_dictionary("en_US");
    ASSERT_TRUE(english);
    EXPECT_TRUE(english->correct("scientists"));
    EXPECT_TRUE(english->correct("Scientists"));
    EXPECT_FALSE(english->correct("Scientsts"));
    // value(0) gives an empty string for an empty list, so a lack of suggestions fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(english->suggestions("Scientsts", 8).value(0), "Scientists");
    EXPECT_LE(english->suggestions("a", 1).size(), 1);
}

TEST(Dictionary, MissingFilesGiveNone)
{
    EXPECT_FALSE(Dictionary::load(fixtures + "/xx_XX.aff", fixtures + "/xx_XX.dic"));
    // Here the affix file exists and only the word list is missing: half a pair is no dictionary
    // either.
    EXPECT_FALSE(Dictionary::load(fixtures + "/en_US.aff", fixtures + "/missing.dic"));
}

TEST(Dictionary, EncodingNamesAsTheConvertersKnowThem)
{
    EXPECT_EQ(converter_name("ISO8859-8"), "ISO-8859-8");
    EXPECT_EQ(converter_name("microsoft-cp1255"), "windows-1255");
    EXPECT_EQ(converter_name("UTF-8"), "UTF-8");
    EXPECT_EQ(converter_name(""), "ISO-8859-1");
}

TEST(LatinDictionary, FollowsTheInterfaceLanguage)
{
    EXPECT_EQ(latin_dictionary_for("English"), "en_US");
    EXPECT_EQ(latin_dictionary_for("French"), "fr_FR");
    EXPECT_EQ(latin_dictionary_for("Spanish"), "es_ES");
    EXPECT_EQ(latin_dictionary_for("German"), "de_DE");
    EXPECT_EQ(latin_dictionary_for("hebrew"), "en_US");
    EXPECT_EQ(latin_dictionary_for("Klingon"), "en_US");
}

TEST(PersonalWords, DamagedOrHugeListsGiveTheirWordsOnly)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("dictionary.txt");
    // The length is passed because the text holds a zero byte, where the array would otherwise
    // end.
    QByteArray bytes("Tarvelo\n\x00\xff\xfe junk\n\n  Lumiset \r\nשלום\ntwo words\n", 48);
    bytes += QByteArray(200, 'a') + "\nlast";
    write_file(path, bytes);
    EXPECT_EQ(read_personal_words(path), (QStringList{"Tarvelo", "Lumiset", QString::fromUtf8("שלום"), "last"}));

    // Past the first megabyte nothing is read.
    QByteArray huge;
    // A line takes 10 bytes, and the loop stops once the size is over the limit, so "beyond"
    // starts outside the part that is read. There are only 26 different words, so a count above
    // 1000 also shows that repeats are kept.
    for (int line = 0; huge.size() <= personal_words_read_limit; ++line)
        huge += "word" + QByteArray(5, char('a' + line % 26)) + "\n";
    huge += "beyond\n";
    write_file(path, huge);
    const QStringList words = read_personal_words(path);
    EXPECT_FALSE(words.contains("beyond"));
    EXPECT_GT(words.size(), 1000);

    EXPECT_TRUE(read_personal_words(folder.filePath("none.txt")).isEmpty());
}

TEST(PersonalWords, AppendedOneALine)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("sub/dictionary.txt");
    // The result reports a failure, so false means the word was written. The folder "sub" does not
    // exist yet and has to be made on the way.
    EXPECT_FALSE(append_personal_word(path, "Tarvelo"));
    EXPECT_EQ(file_bytes(path), "Tarvelo\n");

    // A list edited by hand without a last line break keeps its last word whole.
    write_file(path, "mine");
    EXPECT_FALSE(append_personal_word(path, QString::fromUtf8("שלום")));
    EXPECT_EQ(file_bytes(path), "mine\n" + QString::fromUtf8("שלום\n").toUtf8());

    // A folder where the list should be cannot be written to.
    EXPECT_TRUE(append_personal_word(folder.path(), "word"));
    EXPECT_TRUE(append_personal_word(QString(), "word"));
}

class SpellCheckerTest : public ::testing::Test {
protected:
    QTemporaryDir workspace;
    // Must stay below workspace: members are initialised in order of declaration, and this one
    // needs the folder's path.
    QString list = workspace.filePath("dictionary.txt");
};

TEST_F(SpellCheckerTest, JudgesEachScriptWithItsDictionary)
{
    SpellChecker checker({fixtures}, list);
    EXPECT_FALSE(checker.misspelt("Scientsts", Script::latin, "en_US"));  // nothing loaded yet
    // A spy records only what is emitted after it is made, so it has to come before prepare.
    QSignalSpy arrived(&checker, &SpellChecker::dictionaries_changed);
    checker.prepare("en_US");
    checker.wait_until_loaded();
    EXPECT_GE(arrived.count(), 1);
    EXPECT_TRUE(checker.misspelt("Scientsts", Script::latin, "en_US"));
    EXPECT_FALSE(checker.misspelt("headlines", Script::latin, "en_US"));
    // Only English was asked for, yet Hebrew is judged too: prepare brings it along.
    EXPECT_TRUE(checker.misspelt(QString::fromUtf8("שלומ"), Script::hebrew, "en_US"));
    EXPECT_FALSE(checker.misspelt(QString::fromUtf8("שָׁלוֹם"), Script::hebrew, "en_US"));
    EXPECT_FALSE(checker.misspelt(QString::fromUtf8("צה״ל"), Script::hebrew, "en_US"));
    EXPECT_FALSE(checker.misspelt(QString::fromUtf8("l’homme"), Script::latin, "fr_FR"));  // not asked for
    checker.prepare("fr_FR");
    checker.wait_until_loaded();
    EXPECT_TRUE(checker.misspelt("bonjur", Script::latin, "fr_FR"));
    EXPECT_FALSE(checker.misspelt(QString::fromUtf8("été"), Script::latin, "fr_FR"));
    EXPECT_EQ(checker.suggestions("bonjur", Script::latin, "fr_FR"), QStringList{"bonjour"});
}

TEST_F(SpellCheckerTest, AMissingDictionaryMeansNoWordIsWrong)
{
    SpellChecker checker({workspace.path()}, list);
    checker.prepare("xx_XX");
    checker.wait_until_loaded();
    EXPECT_FALSE(checker.misspelt("Scientsts", Script::latin, "xx_XX"));
    EXPECT_FALSE(checker.misspelt(QString::fromUtf8("שלומ"), Script::hebrew, "xx_XX"));
    EXPECT_TRUE(checker.suggestions("Scientsts", Script::latin, "xx_XX").isEmpty());
}

TEST_F(SpellCheckerTest, TheUsersWordsAreAcceptedAndKept)
{
    write_file(list, "Lumiset\n");
    {
        // The scope destroys this checker before the list is read back below.
        SpellChecker checker({fixtures}, list);
        checker.prepare("en_US");
        checker.wait_until_loaded();
        EXPECT_FALSE(checker.misspelt("Lumiset", Script::latin, "en_US"));
        EXPECT_TRUE(checker.misspelt("Verodi", Script::latin, "en_US"));
        QSignalSpy changed(&checker, &SpellChecker::dictionaries_changed);
        EXPECT_FALSE(checker.add_word("Verodi"));
        EXPECT_EQ(changed.count(), 1);
        EXPECT_FALSE(checker.misspelt("Verodi", Script::latin, "en_US"));
        EXPECT_FALSE(checker.misspelt("VERODI", Script::latin, "en_US"));
        // Words added before a dictionary arrives count in it too.
        EXPECT_FALSE(checker.add_word("bonjur"));
        checker.prepare("fr_FR");
        checker.wait_until_loaded();
        EXPECT_FALSE(checker.misspelt("bonjur", Script::latin, "fr_FR"));
    }
    EXPECT_EQ(file_bytes(list), "Lumiset\nVerodi\nbonjur\n");

    SpellChecker unwritable({fixtures}, workspace.path());
    unwritable.prepare("en_US");
    unwritable.wait_until_loaded();
    EXPECT_TRUE(unwritable.add_word("Verodi"));
    // A word that could not be stored is not accepted in memory either.
    EXPECT_TRUE(unwritable.misspelt("Verodi", Script::latin, "en_US"));
}

}  // namespace
}  // namespace tarvelo
