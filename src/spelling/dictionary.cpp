/*
 * Wraps one Hunspell handle so that callers deal in QString. load checks the files, creates the
 * handle and settles the encoding before a Dictionary exists; from then on the object owns the
 * handle and its destructor frees it. Words going in pass through encoded, and suggestions coming
 * back through the decoder. Both converters keep state between calls, so they are reset where one
 * word could affect the next.
 */
#include "spelling/dictionary.h"

#include "spelling/hunspell_library.h"

#include <QFileInfo>

namespace tarvelo {

QByteArray converter_name(const std::string& hunspell_encoding)
{
    QByteArray name = QByteArray::fromStdString(hunspell_encoding).trimmed();
    if (name.isEmpty())
        return "ISO-8859-1";  // Hunspell's own default
    // "ISO8859-8" becomes "ISO-8859-8".
    if (name.startsWith("ISO8859-"))
        name.insert(3, '-');
    // Skips the 12 characters of the prefix: "microsoft-cp1255" becomes "windows-1255".
    if (name.startsWith("microsoft-cp"))
        name = "windows-" + name.mid(12);
    return name;
}

std::unique_ptr<Dictionary> Dictionary::load(const QString& aff_path, const QString& dic_path)
{
    const QFileInfo aff(aff_path);
    const QFileInfo dic(dic_path);
    // Checked beforehand because Hunspell_create hands back a handle without reporting a file it
    // could not open.
    if (!aff.isFile() || !aff.isReadable() || !dic.isFile() || !dic.isReadable())
        return nullptr;
    const HunspellLibrary* hunspell = hunspell_library();
    if (!hunspell)
        return nullptr;
    Hunhandle* handle =
        hunspell->create(QFile::encodeName(aff_path).constData(), QFile::encodeName(dic_path).constData());
    const QByteArray encoding = converter_name(hunspell->get_dic_encoding(handle));
    // No Dictionary owns the handle yet, so it has to be destroyed here.
    if (!QStringEncoder(encoding.constData()).isValid()) {
        hunspell->destroy(handle);
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<Dictionary>(new Dictionary(*hunspell, handle, encoding));
}

Dictionary::Dictionary(const HunspellLibrary& hunspell, Hunhandle* handle, const QByteArray& encoding)
    : hunspell_(hunspell), handle_(handle), encoder_(encoding.constData()), decoder_(encoding.constData())
{
}

Dictionary::~Dictionary()
{
    hunspell_.destroy(handle_);
}

std::optional<std::string> Dictionary::encoded(const QString& word)
{
    const QByteArray bytes = encoder_.encode(word);
    // A letter outside the encoding sets the error; without the reset it would still be set for
    // the next word.
    if (encoder_.hasError()) {
        encoder_.resetState();
        return std::nullopt;
    }
    return bytes.toStdString();
}

bool Dictionary::correct(const QString& word)
{
    const std::optional<std::string> spelt = encoded(word);
    return !spelt || hunspell_.spell(handle_, spelt->c_str()) != 0;
}

QStringList Dictionary::suggestions(const QString& word, int most)
{
    QStringList found;
    const std::optional<std::string> spelt = encoded(word);
    if (!spelt)
        return found;
    char** suggestions = nullptr;
    const int count = hunspell_.suggest(handle_, &suggestions, spelt->c_str());
    for (int index = 0; index < count && found.size() < most; ++index) {
        found << decoder_.decode(QByteArray(suggestions[index]));
        decoder_.resetState();
    }
    // Freed by Hunspell's full count, even when the loop stopped early at `most`.
    hunspell_.free_list(handle_, &suggestions, count);
    return found;
}

void Dictionary::add(const QString& word)
{
    if (const std::optional<std::string> spelt = encoded(word))
        hunspell_.add(handle_, spelt->c_str());
}

}  // namespace tarvelo
