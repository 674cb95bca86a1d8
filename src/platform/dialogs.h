#pragma once
// Every message box, question and common dialog of the program goes through
// this one interface, so tests can script the answers.
#include "model/font_description.h"

#include <QString>
#include <cstdint>
#include <optional>

class QPrinter;
class QWidget;

namespace tarvelo {

enum class MessageIcon { none, information, warning, critical, question };

// The question asked before work could be lost, with its three answers.
// An empty caption leaves the button its standard text.
struct SaveQuestion {
    QString text;
    QString title;
    QString save;
    QString discard;
    QString cancel;
};
enum class SaveChoice { save, discard, cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Yes/No question; true for Yes. right_to_left reads the text from the right.
    virtual bool question(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                          bool right_to_left) = 0;
    virtual void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) = 0;
    // Save, Don't Save or Cancel; Escape and closing the question cancel.
    virtual SaveChoice save_question(QWidget* parent, const SaveQuestion& question) = 0;

    // Each returns the choice, or nothing when the user cancelled.
    // A filter is "Description|*.a;*.b|Other|*.c"; each dialog opens in the
    // folder `start` (the system's choice when empty). A save offers the
    // type of `default_extension` first.
    virtual std::optional<QString> open_file(QWidget* parent, const QString& filter, const QString& start) = 0;
    virtual std::optional<QString> save_file(QWidget* parent, const QString& filter,
                                             const QString& default_extension, const QString& start) = 0;
    // Colours are colour values (red + 256 * green + 65536 * blue).
    virtual std::optional<int32_t> colour(QWidget* parent, int32_t initial, bool full_panel) = 0;
    virtual std::optional<FontDescription> font(QWidget* parent, const FontDescription& initial) = 0;
    // Lets the user set the printer up; false when cancelled.
    virtual bool printer(QWidget* parent, QPrinter& printer) = 0;
    // Shows `folder` in the desktop's file manager; false when nothing can.
    virtual bool show_folder(const QString& folder) = 0;
};

// The dialogs in use: the Qt ones unless a test has installed others.
Dialogs& dialogs();

// Installs `replacement` for as long as the object lives.
class ScopedDialogs {
public:
    explicit ScopedDialogs(Dialogs& replacement);
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    Dialogs* previous_;
};

}  // namespace tarvelo
