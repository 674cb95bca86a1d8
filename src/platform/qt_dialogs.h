/*
 * Declares the implementation of the Dialogs interface named for Qt, plus the helper that turns a
 * "name|patterns" filter string into Qt's own filter syntax. Callers work through the Dialogs
 * base, so ScriptedDialogs can stand in for it.
 */
#pragma once
#include "platform/dialogs.h"

namespace tarvelo {

class QtDialogs : public Dialogs {
public:
    bool question(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                  bool right_to_left) override;
    void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override;
    SaveChoice save_question(QWidget* parent, const SaveQuestion& question) override;
    // An empty optional stands for a cancelled dialog, so callers must test the result before
    // using it.
    std::optional<QString> open_file(QWidget* parent, const QString& filter, const QString& start) override;
    std::optional<QString> save_file(QWidget* parent, const QString& filter, const QString& default_extension,
                                     const QString& start) override;
    std::optional<int32_t> colour(QWidget* parent, int32_t initial, bool full_panel) override;
    std::optional<FontDescription> font(QWidget* parent, const FontDescription& initial) override;
    // The choices land in the caller's `printer`, and false means cancelled.
    bool printer(QWidget* parent, QPrinter& printer) override;
    bool show_folder(const QString& folder) override;
};

// "Pictures|*.jpg;*.png|All|*.*" as Qt's "Pictures (*.jpg *.png);;All (*.*)".
QString qt_name_filters(const QString& filter);

}  // namespace tarvelo
