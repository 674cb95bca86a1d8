#pragma once
// The spelling checker of a run: a Hebrew dictionary for words in Hebrew
// letters and the interface language's dictionary for words in Latin ones,
// each loaded once, on a thread of its own, the first time it is asked for,
// with the user's own word list. Until a dictionary has loaded, and when its
// files are missing, its words count as correct.
#include "spelling/word_spans.h"

#include <QObject>
#include <QStringList>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace tarvelo {

class Dictionary;

inline constexpr const char* hebrew_dictionary = "he_IL";

// The dictionary for Latin words: the interface language's, English for
// Hebrew and any language without one.
QString latin_dictionary_for(const QString& interface_lang);

class SpellChecker : public QObject {
    Q_OBJECT
public:
    // Dictionaries are looked for as <code>.aff and <code>.dic in `folders`, in order.
    SpellChecker(QStringList folders, QString personal_file);
    ~SpellChecker() override;

    // Starts loading the Hebrew and the `latin` dictionary, and the word list,
    // where not done yet. Returns at once.
    void prepare(const QString& latin);
    // Until everything asked for has loaded.
    void wait_until_loaded();

    bool misspelt(const QString& word, Script script, const QString& latin);
    QStringList suggestions(const QString& word, Script script, const QString& latin, int most = 8);
    // Writes the word into the word list and accepts it from now on; the
    // reason when the list cannot be written (the word is then not accepted).
    std::optional<QString> add_word(const QString& word);

    const QString& personal_file() const { return personal_file_; }

signals:
    // A dictionary has come in: words judged before may be judged otherwise now.
    void dictionaries_changed();

private:
    struct Loaded;
    void start_loading(std::vector<QString> codes, bool with_personal_words);
    void take_loaded();
    Dictionary* dictionary(Script script, const QString& latin);

    QStringList folders_;
    QString personal_file_;
    std::set<QString> asked_;  // codes whose loading has started
    bool personal_asked_ = false;
    std::map<QString, std::unique_ptr<Dictionary>> dictionaries_;  // null: none to be had
    QStringList personal_words_;
    std::vector<std::thread> loaders_;
    std::mutex loaded_mutex_;
    // Handed over by the loaders, taken on the checker's thread.
    std::vector<Loaded> loaded_;
    std::optional<QStringList> personal_words_pending_;
};

// The checker of the program: the system's dictionaries (after those in the
// folders of DICPATH) and the word list of `workspace`, made at first use.
SpellChecker& spell_checker(const QString& workspace);

// Puts `replacement` in place of the program's checker for as long as it lives.
class ScopedSpellChecker {
public:
    explicit ScopedSpellChecker(SpellChecker& replacement);
    ~ScopedSpellChecker();
    ScopedSpellChecker(const ScopedSpellChecker&) = delete;
    ScopedSpellChecker& operator=(const ScopedSpellChecker&) = delete;

private:
    SpellChecker* previous_;
};

}  // namespace tarvelo
