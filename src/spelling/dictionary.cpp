/*
 * Wraps one Hunspell instance so that callers pass and receive Unicode strings. Loading checks
 * both files, opens them and looks for a converter for the encoding Hunspell reports; after that,
 * words to check, to find suggestions for or to add pass through encoded first. The two converters
 * live as long as the dictionary and are reset so that one word cannot affect the next.
 */
#include "spelling/dictionary.h"

#include <QFileInfo>
#include <hunspell.hxx>

namespace tarvelo {

QByteArray converter_name(const std::string& hunspell_encoding)
{
    QByteArray name = QByteArray::fromStdString(hunspell_encoding).trimmed();
    if (name.isEmpty())
        return "ISO-8859-1";  // Hunspell's own default
    // The hyphen goes in after "ISO", turning "ISO8859-8" into "ISO-8859-8".
    if (name.startsWith("ISO8859-"))
        name.insert(3, '-');
    // "microsoft-cp" is 12 characters long, so "microsoft-cp1255" becomes "windows-1255".
    if (name.startsWith("microsoft-cp"))
        name = "windows-" + name.mid(12);
    return name;
}

std::unique_ptr<Dictionary> Dictionary::load(const QString& aff_path, const QString& dic_path)
{
    const QFileInfo aff(aff_path);
    const QFileInfo dic(dic_path);
    // Checked beforehand because Hunspell's constructor does not report a file it cannot open.
    if (!aff.isFile() || !aff.isReadable() || !dic.isFile() || !dic.isReadable())
        return nullptr;
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff_path).constData(),
                                               QFile::encodeName(dic_path).constData());
    const QByteArray encoding = converter_name(hunspell->get_dict_encoding());
    if (!QStringEncoder(encoding.constData()).isValid())
        return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<Dictionary>(new Dictionary(std::move(hunspell), encoding));
}

Dictionary::Dictionary(std::unique_ptr<Hunspell> hunspell, const QByteArray& encoding)
    : hunspell_(std::move(hunspell)), encoder_(encoding.constData()), decoder_(encoding.constData())
{
}

Dictionary::~Dictionary() = default;

std::optional<std::string> Dictionary::encoded(const QString& word)
{
    const QByteArray bytes = encoder_.encode(word);
    if (encoder_.hasError()) {
        // The error would otherwise stay set and make the next word fail too.
        encoder_.resetState();
        return std::nullopt;
    }
    return bytes.toStdString();
}

bool Dictionary::correct(const QString& word)
{
    const std::optional<std::string> spelt = encoded(word);
    return !spelt || hunspell_->spell(*spelt);
}

QStringList Dictionary::suggestions(const QString& word, int most)
{
    QStringList found;
    const std::optional<std::string> spelt = encoded(word);
    if (!spelt)
        return found;
    for (const std::string& suggestion : hunspell_->suggest(*spelt)) {
        if (found.size() >= most)
            break;
        found << decoder_.decode(QByteArray::fromStdString(suggestion));
        decoder_.resetState();
    }
    return found;
}

void Dictionary::add(const QString& word)
{
    if (const std::optional<std::string> spelt = encoded(word))
        hunspell_->add(*spelt);
}

}  // namespace tarvelo
