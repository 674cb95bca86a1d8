/*
 * Checks which stretches of a text are offered for spelling, which script they are given, and how
 * a word is rewritten before it is looked up. Most cases compare the words cut out of the text, so
 * a wrong start or length shows as a wrong word.
 */
#include "spelling/word_spans.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

QStringList words_of(const QString& text)
{
    QStringList words;
    for (const WordSpan& word : checkable_words(text))
        words << text.mid(word.start, word.length);
    return words;
}

TEST(CheckableWords, LeaveAloneWhatNoDictionaryShouldJudge)
{
    // Capitals are taken for an abbreviation up to four letters, so NASA is skipped and ABCDE is
    // not. A double quote splits Latin words but stays inside a Hebrew one, and a run that mixes
    // the two scripts is dropped whole.
    const struct {
        const char* text;
        QStringList words;
    } cases[] = {
        {"Scientsts bafled!", {"Scientsts", "bafled"}},
        {"NASA UK TV ABCDE", {"ABCDE"}},
        {"2026 3.5 abc123 R2D2 x", {"x"}},
        {"see www.tarvelo.example/news now", {"see", "now"}},
        {"at https://a.example/b?c=d or mail@host.org", {"at", "or"}},
        {"visit tarvelo.com today", {"visit", "today"}},
        {"don't l’homme 'quoted'", {"don't", "l’homme", "quoted"}},
        {"well-known", {"well", "known"}},
        {"say\"hello", {"say", "hello"}},
        {"צה\"ל שלום", {"צה\"ל", "שלום"}},
        {"helloשלום mixed", {"mixed"}},
        {"привет world", {"world"}},
    };
    for (const auto& one : cases)
        EXPECT_EQ(words_of(QString::fromUtf8(one.text)), one.words) << one.text;
}

TEST(CheckableWords, KnowTheirScript)
{
    const std::vector<WordSpan> words = checkable_words(QString::fromUtf8("אבג abc"));
    ASSERT_EQ(words.size(), 2u);
    // Positions count UTF-16 units, not bytes: three Hebrew letters and a space put "abc" at 4.
    EXPECT_EQ(words[0], (WordSpan{0, 3, Script::hebrew}));
    EXPECT_EQ(words[1], (WordSpan{4, 3, Script::latin}));
}

TEST(CheckableWords, LongWordsAreNotChecked)
{
    EXPECT_EQ(checkable_words(QString(100, u'a')).size(), 1u);
    EXPECT_TRUE(checkable_words(QString(101, u'a')).empty());
    // The second long run also changes script halfway, and "ok" between the two must survive.
    const QString huge = QString(10000, u'a') + " ok " + QString(5000, u'\u05D0') + QString(5000, u'b');
    EXPECT_EQ(words_of(huge), QStringList{"ok"});
}

TEST(CheckableWords, TheWordAtAPlaceIncludesItsEnd)
{
    const QString text = "one two";
    // Offset 5 is inside "two"; offset 3 is the space just after "one", which still counts as that
    // word.
    EXPECT_EQ(checkable_word_at(text, 5)->start, 4);
    EXPECT_EQ(checkable_word_at(text, 3)->start, 0);
    EXPECT_FALSE(checkable_word_at("one 2026", 6));
}

TEST(LookupForm, PlainMarksAndNoPoints)
{
    EXPECT_EQ(lookup_form(QString::fromUtf8("don’t")), "don't");
    EXPECT_EQ(lookup_form(QString::fromUtf8("צה״ל")), QString::fromUtf8("צה\"ל"));
    EXPECT_EQ(lookup_form(QString::fromUtf8("שָׁלוֹם")), QString::fromUtf8("שלום"));
}

}  // namespace
}  // namespace tarvelo
