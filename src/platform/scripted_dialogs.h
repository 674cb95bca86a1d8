#pragma once
// Dialogs that answer from a script and record every call, for tests.
#include "platform/dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace tarvelo {

class ScriptedDialogs : public Dialogs {
public:
    struct Call {
        QString kind;  // "question", "save_question", "message", "open_file", "save_file", "colour", "font", "printer", "show_folder"
        QString text;  // the message text, the filter, or the folder shown
        QString title;
        MessageIcon icon = MessageIcon::none;
        bool right_to_left = false;
        QString default_extension;
        QStringList buttons;  // of a save question: save, discard, cancel
        QString start;        // the folder a file dialog opens in
    };

    // Answers, taken in order; a dialog with no answer left is cancelled
    // (a question answers No) and counted in `unanswered`.
    std::deque<bool> question_answers;
    std::deque<SaveChoice> save_answers;  // none left cancels
    std::deque<std::optional<QString>> file_answers;  // open and save
    std::deque<std::optional<int32_t>> colour_answers;
    std::deque<std::optional<FontDescription>> font_answers;
    // Sets the printer up (for example to print to a PDF file); false cancels.
    std::deque<std::function<bool(QPrinter&)>> printer_answers;
    // Whether the file manager showed the folder; none left: it could not.
    std::deque<bool> show_folder_answers;

    std::vector<Call> calls;
    int unanswered = 0;

    bool question(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                  bool right_to_left) override;
    void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override;
    SaveChoice save_question(QWidget* parent, const SaveQuestion& question) override;
    std::optional<QString> open_file(QWidget* parent, const QString& filter, const QString& start) override;
    std::optional<QString> save_file(QWidget* parent, const QString& filter, const QString& default_extension,
                                     const QString& start) override;
    std::optional<int32_t> colour(QWidget* parent, int32_t initial, bool full_panel) override;
    std::optional<FontDescription> font(QWidget* parent, const FontDescription& initial) override;
    bool printer(QWidget* parent, QPrinter& printer) override;
    bool show_folder(const QString& folder) override;

    // The calls of one kind, in order.
    std::vector<Call> calls_of(const QString& kind) const;
};

}  // namespace tarvelo
