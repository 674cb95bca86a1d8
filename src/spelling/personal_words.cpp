/*
 * Reads the user's word list and adds words to its end. A file that cannot be opened reads as an
 * empty list, while a failed append hands back an error text.
 */
#include "spelling/personal_words.h"

#include "spelling/word_spans.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <algorithm>

namespace tarvelo {

QStringList read_personal_words(const QString& path)
{
    QStringList words;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return words;
    const QByteArray bytes = file.read(personal_words_read_limit);
    for (const QByteArray& line : bytes.split('\n')) {
        // A decoder for each line keeps a bad byte in one line from marking the following ones as
        // faulty.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString word = QString(utf8.decode(line)).trimmed();
        if (utf8.hasError() || word.isEmpty() || word.size() > longest_checked_word)
            continue;
        if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.isSpace() || !c.isPrint(); }))
            continue;
        words << word;
    }
    return words;
}

std::optional<QString> append_personal_word(const QString& path, const QString& word)
{
    if (path.isEmpty())
        return QStringLiteral("no workspace folder");
    // Opening a file for appending does not create its folder. A failure here shows up when the
    // file is opened below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A list whose last line has no line break yet gets one first.
    QByteArray line;
    // With "abc" at the end of the file, adding "def" writes "\ndef\n"; a missing or empty file
    // gets no leading break.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() > 0 && existing.seek(existing.size() - 1) &&
        existing.read(1) != "\n")
        line = "\n";
    existing.close();
    line += word.toUtf8() + '\n';
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    // write may only fill a buffer, so the flush is needed to learn of a full disk.
    if (file.write(line) != line.size() || !file.flush())
        return file.errorString();
    return std::nullopt;
}

}  // namespace tarvelo
