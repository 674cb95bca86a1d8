#include "widgets/language_file.h"

#include "model/bounded_file.h"
#include "model/edition_settings.h"
#include "model/paths.h"
#include "model/text_encoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tarvelo {
namespace {

// Only blanks and tabs, as the profile API trims: a no-break space at the
// end of a value (a label prefix before a number) stays.
QString trim_blanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

}  // namespace

QString language_file_path(const QString& program_folder, const QString& name)
{
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name == "." || name == "..")
        return {};
    const QDir folder(language_folder(program_folder));
    const QString file_name = name + ".lng";
    if (QFileInfo(folder.filePath(file_name)).isFile())
        return folder.filePath(file_name);
    for (const QString& entry : folder.entryList(QDir::Files, QDir::Name))
        if (entry.compare(file_name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return {};
}

QString decode_language_text(const QByteArray& bytes, bool hebrew_edition)
{
    // Bytes that are not UTF-8 come back as replacement characters, which
    // do not encode to the same bytes again.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    const QString text = QString::fromUtf8(body);
    if (text.toUtf8() == body)
        return text;
    QString error;
    const auto converted = convert_to_utf8(bytes, hebrew_edition ? "windows-1255" : "windows-1252", error);
    // A byte the code page leaves undefined is shown as the byte's own character.
    return converted ? QString::fromStdString(*converted) : QString::fromLatin1(bytes);
}

QStringList read_language_section(const QString& text, const QString& section, int buffer_chars)
{
    // The section as the profile API hands it over: each entry ended by a NUL.
    QString buffer;
    bool in_section = false;
    bool section_seen = false;
    for (QString line : text.split('\n')) {
        line = trim_blanks(line);
        if (line.startsWith('[')) {
            if (section_seen)
                break;
            const qsizetype end = line.indexOf(']');
            const QString name = trim_blanks(line.mid(1, end < 0 ? -1 : end - 1));
            in_section = section_seen = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!in_section || line.isEmpty() || line.startsWith(';'))
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals >= 0)
            line = trim_blanks(line.left(equals)) + '=' + trim_blanks(line.mid(equals + 1));
        buffer += line + QChar(0);
    }
    // A section too long for the buffer is cut two short of its size, and
    // the entry cut through is not one the caller takes.
    if (buffer.size() + 1 > buffer_chars)
        buffer.truncate(std::max(0, buffer_chars - 2));
    QStringList entries = buffer.split(QChar(0));
    entries.removeLast();
    return entries;
}

QStringList read_language_file_section(const QString& path, const QString& section)
{
    const FileBytes read = read_bounded_file(path, max_language_file_bytes);
    if (!read.bytes) {
        if (QFileInfo::exists(path))
            qWarning("The language file %s is not read: %s", qPrintable(QDir::toNativeSeparators(path)),
                     qPrintable(read.error));
        return {};
    }
    const bool hebrew_edition = QCoreApplication::applicationName() == QLatin1String(hebrew_edition_title);
    return read_language_section(decode_language_text(*read.bytes, hebrew_edition), section);
}

}  // namespace tarvelo
