#pragma once
// Which runs of a text are words a dictionary should judge, and in which
// script. Numbers, words with digits, all-capital words of up to four
// letters (abbreviations), web and mail addresses, words of more than 100
// letters and words that mix scripts are left alone.
#include <QString>
#include <optional>
#include <vector>

namespace tarvelo {

enum class Script { latin, hebrew };

struct WordSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    Script script = Script::latin;
    qsizetype end() const { return start + length; }
    bool operator==(const WordSpan&) const = default;
};

inline constexpr int longest_checked_word = 100;  // letters

std::vector<WordSpan> checkable_words(const QString& text);

// The checkable word that holds `position` (its end included), if any.
std::optional<WordSpan> checkable_word_at(const QString& text, qsizetype position);

// The form a dictionary looks up: typographic apostrophes and Hebrew
// geresh and gershayim as the plain marks dictionaries spell them with, and
// without Hebrew points.
QString lookup_form(const QString& word);

}  // namespace tarvelo
