#pragma once
// Interface language files: "language/<name>.lng" in the program folder, in
// the INI format, one section per window named by its form name, each line
// "key=value". A section is read as the Windows profile API reads it into a
// buffer of a given size.
#include <QString>
#include <QStringList>

namespace tarvelo {

// The largest section the profile API hands over: every text a window has
// fits, however long its translation.
inline constexpr int language_section_chars = 32767;

// The file of language `name`, letter case ignored as the file system the
// files were written for does; empty when there is none. A name that would
// reach outside the language folder names no file.
QString language_file_path(const QString& program_folder, const QString& name);

// UTF-8 when the bytes are valid UTF-8, else the ANSI code page of the
// edition: windows-1255 for the Hebrew one, windows-1252 otherwise.
QString decode_language_text(const QByteArray& bytes, bool hebrew_edition);

// The entries of section `section` (name compared without letter case) in
// file order: blank and ";" comment lines left out, key and value trimmed.
// As with a buffer of `buffer_chars` characters, entries that do not fit
// whole are left out.
QStringList read_language_section(const QString& text, const QString& section,
                                  int buffer_chars = language_section_chars);

// The entries of section `section` of the language file at `path`, decoded
// for the edition running; none when the file cannot be read.
QStringList read_language_file_section(const QString& path, const QString& section);

}  // namespace tarvelo
