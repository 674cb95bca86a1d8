/*
 * Cuts a text into runs of letters, digits and marks, and keeps the runs that are written in one
 * script and look like ordinary words. checkable_words first flags the characters covered by
 * addresses, then scans once from left to right, and judged_script decides on each run outside
 * them. checkable_word_at repeats that whole scan to find one word, so both give the same answer
 * for the same text. Starts and lengths count UTF-16 code units of the text passed in, and
 * lookup_form may change the length.
 */
#include "spelling/word_spans.h"

#include <QRegularExpression>

namespace tarvelo {
namespace {

bool is_hebrew_letter(QChar c)
{
    return c.isLetter() && c.script() == QChar::Script_Hebrew;
}

// Marks that join two letters into one word: l'homme, don’t, and between
// Hebrew letters the gershayim of צה"ל.
bool joins(QChar before, QChar mark, QChar after)
{
    if (mark == u'\'' || mark == u'\u2019' || mark == u'\u05F3')
        return before.isLetter() && after.isLetter();
    // A double quote between Latin letters does not join, so it ends the word there.
    if (mark == u'"' || mark == u'\u05F4')
        return is_hebrew_letter(before) && is_hebrew_letter(after);
    return false;
}

bool is_word_part(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// Web and mail addresses, whose pieces are not words of a language.
const QRegularExpression& addresses()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:\b[a-z][a-z0-9+.-]*://|\bwww\.)\S*|[^\s@]+@[^\s@]+\.[^\s@]+|)"
                       R"(\b(?:[a-z0-9-]+\.)+[a-z]{2,}\b(?:/\S*)?)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// The script of a run of word characters, or nothing when it is to be left alone.
std::optional<Script> judged_script(QStringView word)
{
    int letters = 0;
    bool all_capitals = true;
    bool latin = false;
    bool hebrew = false;
    for (QChar c : word) {
        // One digit rejects the whole run, not just the part around it.
        if (c.isNumber())
            return std::nullopt;
        if (!c.isLetter())
            continue;
        ++letters;
        all_capitals = all_capitals && c.isUpper();
        switch (c.script()) {
        case QChar::Script_Latin:
            latin = true;
            break;
        case QChar::Script_Hebrew:
            hebrew = true;
            break;
        default:
            return std::nullopt;
        }
    }
    // Marks are not in the count, so points do not lengthen a word. Hebrew letters are not upper
    // case, so the capitals rule leaves short Hebrew words in: NATO (4) is skipped, HELLO (5) is
    // judged. Other scripts have returned above, so latin == hebrew here means that both were
    // seen.
    if (letters == 0 || letters > longest_checked_word || (all_capitals && letters <= 4) || latin == hebrew)
        return std::nullopt;
    return hebrew ? Script::hebrew : Script::latin;
}

}  // namespace

std::vector<WordSpan> checkable_words(const QString& text)
{
    std::vector<bool> in_address(text.size(), false);
    for (auto found = addresses().globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch address = found.next();
        std::fill_n(in_address.begin() + address.capturedStart(), address.capturedLength(), true);
    }

    std::vector<WordSpan> words;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        if (!is_word_part(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        bool address = false;
        while (i < size) {
            // The run opens on a word part, so text[i - 1] exists whenever a mark is tested. A
            // joining mark needs a letter after it, so a run cannot end on one: don't is taken
            // whole, dogs' stops after the s.
            if (is_word_part(text[i])) {
                address = address || in_address[i];
                ++i;
            } else if (i + 1 < size && joins(text[i - 1], text[i], text[i + 1])) {
                ++i;
            } else {
                break;
            }
        }
        // One flagged character drops the whole run; i already stands past it, so the outer loop
        // moves on.
        if (address)
            continue;
        if (const std::optional<Script> script = judged_script(QStringView(text).mid(start, i - start)))
            words.push_back({start, i - start, *script});
    }
    return words;
}

std::optional<WordSpan> checkable_word_at(const QString& text, qsizetype position)
{
    // At least one other character separates two runs, so counting the end as inside is not
    // ambiguous: in "ab cd" position 2 belongs to the first word and 3 to the second.
    for (const WordSpan& word : checkable_words(text))
        if (word.start <= position && position <= word.end())
            return word;
    return std::nullopt;
}

QString lookup_form(const QString& word)
{
    QString form;
    form.reserve(word.size());
    for (QChar c : word) {
        if (c.isMark())
            continue;
        if (c == u'\u2019' || c == u'\u05F3')
            form += u'\'';
        else if (c == u'\u05F4')
            form += u'"';
        else
            form += c;
    }
    return form;
}

}  // namespace tarvelo
