#pragma once
// One Hunspell dictionary (an .aff and a .dic file), spoken to in QString:
// words go to it in the encoding its .aff file names and come back from it
// decoded.
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

struct Hunhandle;

namespace tarvelo {

struct HunspellLibrary;

class Dictionary {
public:
    // Nothing when either file is missing or unreadable, its encoding unknown,
    // or Hunspell's library missing.
    static std::unique_ptr<Dictionary> load(const QString& aff_path, const QString& dic_path);
    ~Dictionary();

    // A word the dictionary's encoding cannot hold is not its to judge: correct.
    bool correct(const QString& word);
    QStringList suggestions(const QString& word, int most);
    // Accepted from now on, for as long as the dictionary lives.
    void add(const QString& word);

private:
    Dictionary(const HunspellLibrary& hunspell, Hunhandle* handle, const QByteArray& encoding);
    std::optional<std::string> encoded(const QString& word);

    const HunspellLibrary& hunspell_;
    Hunhandle* handle_;
    QStringEncoder encoder_;
    QStringDecoder decoder_;
};

// Hunspell's names of encodings ("ISO8859-8", "microsoft-cp1255") as the
// converters know them.
QByteArray converter_name(const std::string& hunspell_encoding);

}  // namespace tarvelo
