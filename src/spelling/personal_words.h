#pragma once
// The user's own word list: a text file, one word a line, UTF-8. Only its
// first megabyte is read, and lines that are not one valid word of at most
// 100 letters (binary junk, blank lines) are passed over, so a damaged or
// huge file costs nothing but its own words.
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvelo {

inline constexpr const char* personal_words_file_name = "dictionary.txt";
inline constexpr qint64 personal_words_read_limit = 1 << 20;  // bytes

QStringList read_personal_words(const QString& path);

// Appends `word` as a line of its own; the reason, in the system's words,
// when the file cannot be written.
std::optional<QString> append_personal_word(const QString& path, const QString& word);

}  // namespace tarvelo
