#pragma once
// Spelling in the text editor's boxes: misspelt words get the red wavy
// underline as the user types, and a right-click on one offers suggestions,
// "Add to dictionary" (the user's word list) and "Ignore" (for this editor)
// above the box's own menu. The word being typed at the caret waits until
// the caret leaves it. The texts of the two commands, and the message when
// a word cannot be added (Tag of "add", %1 the word), are the buttons of
// the hidden tool bar `spellbar`, so language files translate them.
#include "spelling/spell_checker.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTextCharFormat>
#include <functional>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;
class QTextEdit;
class QToolBar;
class QWidget;

namespace tarvelo {

class ParagraphUnderliner;

class EditorSpelling : public QObject {
    Q_OBJECT
public:
    // `form` holds the tool bar of the texts; `latin` names the dictionary of Latin words.
    EditorSpelling(SpellChecker& checker, const QString& latin, QWidget& form);

    void attach(QLineEdit& box);
    void attach(QTextEdit& box);

    // The misspelt words of `text`, leaving out the one that ends at
    // `caret` (-1: none is being typed) and those ignored.
    std::vector<WordSpan> misspelt_words(const QString& text, qsizetype caret = -1);
    static QTextCharFormat misspelt_format();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the commands for the word at `position` of `text` at the top of
    // `menu`, none when it is spelt right. Choosing a suggestion calls
    // `replace` with the word and the suggestion.
    void add_word_commands(QMenu& menu, const QString& text, qsizetype position,
                           const std::function<void(const WordSpan&, const QString&)>& replace);
    void underline(QLineEdit& box);
    void underline_all();
    void judge_caret_blocks(QTextEdit& box);
    void show_menu(QLineEdit& box, QPoint at);
    void show_menu(QTextEdit& box, QPoint at);
    void add_to_dictionary(const QString& word);

    SpellChecker& checker_;
    QString latin_;
    QWidget& form_;
    QToolBar* spellbar_ = nullptr;
    QAction* add_ = nullptr;
    QAction* ignore_ = nullptr;
    QSet<QString> ignored_;
    std::vector<QPointer<QLineEdit>> line_boxes_;
    std::vector<ParagraphUnderliner*> paragraph_boxes_;
    int caret_block_ = -1;  // the paragraph box's block that held the caret
};

}  // namespace tarvelo
