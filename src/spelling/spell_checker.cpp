/*
 * Loads dictionaries on background threads and answers spelling questions from those that have
 * arrived. prepare starts a loader for what has not been asked for yet; the loader leaves its
 * results in a list under a mutex and queues take_loaded, which moves them into the map on the
 * checker's own thread. Because lookups use that map and not the shared list, they take no lock.
 * The last part holds the program's checker, which a ScopedSpellChecker can replace for a time.
 */
#include "spelling/spell_checker.h"

#include "spelling/dictionary.h"
#include "spelling/personal_words.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

namespace tarvelo {

QString latin_dictionary_for(const QString& interface_lang)
{
    static const std::map<QString, QString> by_language{
        {QStringLiteral("french"), QStringLiteral("fr_FR")},
        {QStringLiteral("spanish"), QStringLiteral("es_ES")},
        {QStringLiteral("german"), QStringLiteral("de_DE")},
    };
    const auto found = by_language.find(interface_lang.toLower());
    return found == by_language.end() ? QStringLiteral("en_US") : found->second;
}

// What a loader hands over for one code; the dictionary is null when no folder had a usable pair
// of files.
struct SpellChecker::Loaded {
    QString code;
    std::unique_ptr<Dictionary> dictionary;
};

SpellChecker::SpellChecker(QStringList folders, QString personal_file)
    : folders_(std::move(folders)), personal_file_(std::move(personal_file))
{
}

SpellChecker::~SpellChecker()
{
    // The loaders use the checker's mutex and lists, so they must end before those members go.
    // Destroying a thread that is still joinable would also terminate the program.
    for (std::thread& loader : loaders_)
        loader.join();
}

void SpellChecker::prepare(const QString& latin)
{
    std::vector<QString> codes;
    // insert reports true only for a code not seen before. prepare("en_US") loads he_IL and en_US;
    // a later prepare("fr_FR") loads just fr_FR.
    for (const QString& code : {QString::fromLatin1(hebrew_dictionary), latin})
        if (asked_.insert(code).second)
            codes.push_back(code);
    const bool with_personal_words = !personal_asked_;
    personal_asked_ = true;
    if (!codes.empty() || with_personal_words)
        start_loading(std::move(codes), with_personal_words);
}

// The loader touches nothing of the checker but the hand-over list.
void SpellChecker::start_loading(std::vector<QString> codes, bool with_personal_words)
{
    loaders_.emplace_back([this, codes = std::move(codes), with_personal_words,
                           folders = folders_, personal_file = personal_file_] {
        QStringList words;
        if (with_personal_words)
            words = read_personal_words(personal_file);
        std::vector<Loaded> loaded;
        for (const QString& code : codes) {
            std::unique_ptr<Dictionary> dictionary;
            // The first folder with a usable pair wins, so the order of the folders decides
            // between two copies of a dictionary.
            for (const QString& folder : folders) {
                const QString base = QDir(folder).filePath(code);
                if ((dictionary = Dictionary::load(base + ".aff", base + ".dic")))
                    break;
            }
            loaded.push_back({code, std::move(dictionary)});
        }
        {
            // Taken after the slow reading of files, so the checker's thread never waits here for
            // the disk.
            const std::lock_guard<std::mutex> lock(loaded_mutex_);
            for (Loaded& one : loaded)
                loaded_.push_back(std::move(one));
            if (with_personal_words)
                personal_words_pending_ = std::move(words);
        }
        // Queued so that take_loaded runs on the thread the checker lives in, once its event loop
        // gets to it.
        QMetaObject::invokeMethod(this, &SpellChecker::take_loaded, Qt::QueuedConnection);
    });
}

void SpellChecker::take_loaded()
{
    std::vector<Loaded> loaded;
    std::optional<QStringList> words;
    {
        const std::lock_guard<std::mutex> lock(loaded_mutex_);
        // The swap empties the shared list, so a later call that finds nothing new changes nothing
        // and emits no signal.
        loaded.swap(loaded_);
        words.swap(personal_words_pending_);
    }
    // New words go to the dictionaries already here, and the loop below gives the whole list to
    // those just arriving. Whichever comes first, a dictionary ends up with the user's words.
    if (words) {
        for (auto& [code, dictionary] : dictionaries_)
            if (dictionary)
                for (const QString& word : *words)
                    dictionary->add(lookup_form(word));
        personal_words_ += *words;
    }
    for (Loaded& one : loaded) {
        if (one.dictionary)
            for (const QString& word : personal_words_)
                one.dictionary->add(lookup_form(word));
        // A null is stored too; lookups treat it like a dictionary that has not arrived.
        dictionaries_[one.code] = std::move(one.dictionary);
    }
    if (words || !loaded.empty())
        emit dictionaries_changed();
}

void SpellChecker::wait_until_loaded()
{
    for (std::thread& loader : loaders_)
        loader.join();
    // A thread can be joined only once, so the list must be empty before the destructor walks it.
    loaders_.clear();
    // Called directly, since the queued calls need a running event loop; when they do run, they
    // find the list already emptied.
    take_loaded();
}

Dictionary* SpellChecker::dictionary(Script script, const QString& latin)
{
    const auto found = dictionaries_.find(script == Script::hebrew ? QString::fromLatin1(hebrew_dictionary) : latin);
    return found == dictionaries_.end() ? nullptr : found->second.get();
}

bool SpellChecker::misspelt(const QString& word, Script script, const QString& latin)
{
    Dictionary* checking = dictionary(script, latin);
    return checking && !checking->correct(lookup_form(word));
}

QStringList SpellChecker::suggestions(const QString& word, Script script, const QString& latin, int most)
{
    Dictionary* checking = dictionary(script, latin);
    return checking ? checking->suggestions(lookup_form(word), most) : QStringList();
}

std::optional<QString> SpellChecker::add_word(const QString& word)
{
    // The file comes first: if the write fails, neither the word list in memory nor a dictionary
    // has taken the word.
    if (std::optional<QString> failure = append_personal_word(personal_file_, word))
        return failure;
    personal_words_ << word;
    for (auto& [code, dictionary] : dictionaries_)
        if (dictionary)
            dictionary->add(lookup_form(word));
    emit dictionaries_changed();
    return std::nullopt;
}

namespace {

QStringList dictionary_folders()
{
    QStringList folders;
    // DICPATH is a colon-separated list; its folders go ahead of the system's and so win over
    // them.
    for (const QString& folder : qEnvironmentVariable("DICPATH").split(u':', Qt::SkipEmptyParts))
        folders << folder;
    folders << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell")
            << QStringLiteral("/usr/share/myspell/dicts");
    return folders;
}

SpellChecker*& installed()
{
    // Returned by reference so that ScopedSpellChecker can both read and replace the pointer.
    static SpellChecker* current = nullptr;
    return current;
}

}  // namespace

SpellChecker& spell_checker(const QString& workspace)
{
    static std::unique_ptr<SpellChecker> program_checker;
    // Looked at first, so the program's own checker is not created while a replacement stands in.
    if (installed())
        return *installed();
    if (!program_checker) {
        // The workspace counts only in the call that creates the checker; later calls get the same
        // one whatever they pass. Without a workspace the path stays empty, and
        // append_personal_word then refuses to add words.
        const QString list = workspace.isEmpty() ? QString() : QDir(workspace).filePath(personal_words_file_name);
        program_checker = std::make_unique<SpellChecker>(dictionary_folders(), list);
    }
    return *program_checker;
}

ScopedSpellChecker::ScopedSpellChecker(SpellChecker& replacement) : previous_(installed())
{
    // The replacement is not owned and must outlive this object. The pointer before it was saved
    // in the initialiser, so nested replacements unwind in reverse order.
    installed() = &replacement;
}

ScopedSpellChecker::~ScopedSpellChecker()
{
    installed() = previous_;
}

}  // namespace tarvelo
