/*
 * Judges the words in the editor's boxes and shows the result in two ways: a line edit receives
 * its underlines in an input-method event, a text box through a ParagraphUnderliner that writes
 * them into the paragraph layouts. Both take their words from misspelt_words, which consults the
 * ignored words and the checker. Text, caret and focus changes judge a box or paragraph again,
 * while changed dictionaries and a newly ignored word go through underline_all. The context menu
 * applies the same two tests to the clicked word and adds its commands to the box's standard menu.
 */
#include "texteditor/editor_spelling.h"

#include "platform/dialogs.h"
#include "widgets/tag.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolBar>

namespace tarvelo {

// Underlines the paragraph box paragraph by paragraph as its text changes.
// The formats go straight into the paragraphs' layouts: a syntax
// highlighter would report every new underline as a change of the text.
class ParagraphUnderliner : public QObject {
public:
    // The underliner is a child of the box and is destroyed with it, while paragraph_boxes_ holds
    // it by plain pointer. An attached text box therefore has to live as long as that list is
    // walked.
    ParagraphUnderliner(EditorSpelling& spelling, QTextEdit& box) : QObject(&box), spelling_(spelling), box_(box)
    {
        connect(box.document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
            const QTextDocument& document = *box_.document();
            // A pure deletion has added == 0, so one paragraph is judged. If from + added lies
            // past the end, last is invalid, matches no block, and the loop runs on to the end of
            // the document.
            const QTextBlock last = document.findBlock(from + added);
            for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
                underline(block);
                if (block == last)
                    break;
            }
        });
    }

    QTextEdit& box() const { return box_; }

    void underline_all()
    {
        for (QTextBlock block = box_.document()->begin(); block.isValid(); block = block.next())
            underline(block);
    }

    void underline(const QTextBlock& block)
    {
        QTextLayout* layout = block.layout();
        // An invalid block has no layout. judge_caret_blocks can pass one when the paragraph the
        // caret left has since been deleted.
        if (!layout)
            return;
        const QTextCursor caret = box_.textCursor();
        // Word ends count from the start of the paragraph, so the caret must too: caret 45 in a
        // block starting at 40 gives 5. Without focus -1 is passed, which matches no word, and the
        // word at the caret is judged as well.
        const qsizetype typing_at =
            box_.hasFocus() && caret.block() == block ? caret.position() - block.position() : -1;
        QList<QTextLayout::FormatRange> underlines;
        for (const WordSpan& word : spelling_.misspelt_words(block.text(), typing_at))
            underlines.append({static_cast<int>(word.start), static_cast<int>(word.length),
                               EditorSpelling::misspelt_format()});
        // Unchanged underlines end here, which spares a new layout and makes repeated calls for
        // one block cheap.
        if (underlines == layout->formats())
            return;
        // Setting formats on the layout does not by itself refresh the view; marking the block
        // dirty has the document lay it out and draw it again.
        layout->setFormats(underlines);
        box_.document()->markContentsDirty(block.position(), block.length());
    }

private:
    EditorSpelling& spelling_;
    QTextEdit& box_;
};

// Each call builds an equal format, which the comparison with the layout's present formats in
// ParagraphUnderliner relies on.
QTextCharFormat EditorSpelling::misspelt_format()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

EditorSpelling::EditorSpelling(SpellChecker& checker, const QString& latin, QWidget& form)
    : QObject(&form), checker_(checker), latin_(latin), form_(form)
{
    // The bar stays hidden and serves as a store of texts: the menu copies the labels of add_ and
    // ignore_, and add_to_dictionary reads its message from the tag of add_.
    spellbar_ = new QToolBar(&form);
    spellbar_->setObjectName("spellbar");
    set_tag(spellbar_, {});
    spellbar_->hide();
    add_ = spellbar_->addAction(QStringLiteral("הוסף למילון"));
    add_->setObjectName("add");
    set_tag(add_, QStringLiteral("לא ניתן להוסיף את המילה \"%1\" למילון:"));
    ignore_ = spellbar_->addAction(QStringLiteral("התעלם"));
    ignore_->setObjectName("ignore");
    set_tag(ignore_, {});

    // Connected before prepare, so that a change signalled during that call already reaches
    // underline_all.
    connect(&checker_, &SpellChecker::dictionaries_changed, this, &EditorSpelling::underline_all);
    checker_.prepare(latin_);
}

void EditorSpelling::attach(QLineEdit& box)
{
    line_boxes_.push_back(&box);
    // Gaining or losing focus changes neither text nor caret, so the signals below would miss it;
    // the event filter catches it.
    box.installEventFilter(this);
    // With this policy the box emits customContextMenuRequested instead of opening its own menu,
    // which show_menu then builds and extends.
    box.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&box, &QLineEdit::customContextMenuRequested, this, [this, &box](QPoint at) { show_menu(box, at); });
    connect(&box, &QLineEdit::textChanged, this, [this, &box] { underline(box); });
    connect(&box, &QLineEdit::cursorPositionChanged, this, [this, &box] { underline(box); });
    underline(box);
}

void EditorSpelling::attach(QTextEdit& box)
{
    auto* underliner = new ParagraphUnderliner(*this, box);
    paragraph_boxes_.push_back(underliner);
    // The underliner hears only of later edits, so text already in the box is judged here once.
    underliner->underline_all();
    box.installEventFilter(this);
    box.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&box, &QTextEdit::customContextMenuRequested, this, [this, &box](QPoint at) { show_menu(box, at); });
    connect(&box, &QTextEdit::cursorPositionChanged, this, [this, &box] { judge_caret_blocks(box); });
}

// The paragraph the caret has left is judged whole again, after the edit
// at hand is done.
void EditorSpelling::judge_caret_blocks(QTextEdit& box)
{
    // Queued, so it runs from the event loop once the current edit has finished. The box may be
    // gone by then, hence the QPointer and the null test.
    QMetaObject::invokeMethod(this, [this, box = QPointer<QTextEdit>(&box)] {
        if (!box)
            return;
        const int now = box->textCursor().blockNumber();
        // On the first call no block is remembered, so both numbers are the present one. Later,
        // moving from block 2 to block 3 judges 2, whose last word may now be underlined, and then
        // 3. caret_block_ is one value for the whole object, not one for each box.
        const int before = caret_block_ < 0 ? now : caret_block_;
        caret_block_ = now;
        for (ParagraphUnderliner* underliner : paragraph_boxes_)
            if (&underliner->box() == box)
                for (int number : {before, now})
                    underliner->underline(box->document()->findBlockByNumber(number));
    }, Qt::QueuedConnection);
}

std::vector<WordSpan> EditorSpelling::misspelt_words(const QString& text, qsizetype caret)
{
    std::vector<WordSpan> misspelt;
    for (const WordSpan& word : checkable_words(text)) {
        // Only a word that ends exactly at the caret waits; a caret inside a word does not spare
        // it. In "helo wrld" with the caret at 9, wrld (5 to 9) is passed over and helo is still
        // judged. With -1 nothing is passed over, since a word ends at 1 or later.
        if (word.end() == caret)
            continue;
        const QString spelt = text.mid(word.start, word.length);
        // Ignored words are matched exactly as spelt, so ignoring Helo does not cover helo.
        if (!ignored_.contains(spelt) && checker_.misspelt(spelt, word.script, latin_))
            misspelt.push_back(word);
    }
    return misspelt;
}

// The line edit keeps character formats only as input-method attributes,
// whose places count from the caret.
void EditorSpelling::underline(QLineEdit& box)
{
    const qsizetype caret = box.cursorPosition();
    QList<QInputMethodEvent::Attribute> underlines;
    // The offset is negative for a word before the caret: start 5 with the caret at 9 gives -4.
    for (const WordSpan& word : misspelt_words(box.text(), box.hasFocus() ? caret : -1))
        underlines << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, static_cast<int>(word.start - caret),
                                                   static_cast<int>(word.length), misspelt_format());
    // The event carries no preedit or commit text, so the content stays as it is. Its attributes
    // replace the earlier formats, so it is sent even with an empty list, to clear old underlines.
    QInputMethodEvent event(QString(), underlines);
    QCoreApplication::sendEvent(&box, &event);
}

void EditorSpelling::underline_all()
{
    // The list keeps its entry for a destroyed box, but the QPointer in it has become null.
    for (QLineEdit* box : line_boxes_)
        if (box)
            underline(*box);
    for (ParagraphUnderliner* underliner : paragraph_boxes_)
        underliner->underline_all();
}

bool EditorSpelling::eventFilter(QObject* watched, QEvent* event)
{
    // The word at the caret is judged once the box is left.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The filter sees the event before the box does, so the judging is queued until the box
        // has handled it.
        if (auto* line_box = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(this, [this, box = QPointer<QLineEdit>(line_box)] {
                if (box)
                    underline(*box);
            }, Qt::QueuedConnection);
        else if (auto* text_box = qobject_cast<QTextEdit*>(watched))
            judge_caret_blocks(*text_box);
    }
    // The event is passed on, so the box still reacts to the focus change.
    return QObject::eventFilter(watched, event);
}

// Tests the word as misspelt_words does but without sparing the one at the caret, so a word not
// yet underlined can still get commands. The result reads from the top: suggestions, separator,
// add, ignore, separator, then the entries the menu already had.
void EditorSpelling::add_word_commands(QMenu& menu, const QString& text, qsizetype position,
                                       const std::function<void(const WordSpan&, const QString&)>& replace)
{
    const std::optional<WordSpan> word = checkable_word_at(text, position);
    if (!word)
        return;
    const QString spelt = text.mid(word->start, word->length);
    if (ignored_.contains(spelt) || !checker_.misspelt(spelt, word->script, latin_))
        return;
    // Inserting each action before the same old first entry keeps them in the order they are made.
    // In an empty menu first is null, and insertAction then appends.
    QAction* first = menu.actions().value(0);
    const auto insert = [&](QAction* action) { menu.insertAction(first, action); };
    const QStringList suggestions = checker_.suggestions(spelt, word->script, latin_);
    for (const QString& suggestion : suggestions) {
        auto* choose = new QAction(suggestion, &menu);
        QFont bold = choose->font();
        bold.setBold(true);
        choose->setFont(bold);
        // replace and the span are captured by value because the choice is made after this
        // function has returned, when the caller's temporary function object is gone.
        connect(choose, &QAction::triggered, this, [replace, span = *word, suggestion] { replace(span, suggestion); });
        insert(choose);
    }
    if (!suggestions.isEmpty())
        menu.insertSeparator(first);
    auto* add = new QAction(add_->text(), &menu);
    add->setObjectName("add");
    connect(add, &QAction::triggered, this, [this, spelt] { add_to_dictionary(spelt); });
    insert(add);
    auto* ignore = new QAction(ignore_->text(), &menu);
    ignore->setObjectName("ignore");
    // The word may stand in several boxes, so each attached box is judged again.
    connect(ignore, &QAction::triggered, this, [this, spelt] {
        ignored_.insert(spelt);
        underline_all();
    });
    insert(ignore);
    if (first)
        menu.insertSeparator(first);
}

void EditorSpelling::show_menu(QLineEdit& box, QPoint at)
{
    // The caller owns the standard menu. exec returns after the menu has closed, so the actions
    // and the captured box are still there when a command runs.
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    menu->setLayoutDirection(spellbar_->layoutDirection());
    add_word_commands(*menu, box.text(), box.cursorPositionAt(at), [&box](const WordSpan& word, const QString& by) {
        // insert replaces the selection, so selecting the word first swaps it for the suggestion.
        box.setSelection(static_cast<int>(word.start), static_cast<int>(word.length));
        box.insert(by);
    });
    menu->exec(box.mapToGlobal(at));
}

void EditorSpelling::show_menu(QTextEdit& box, QPoint at)
{
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu(at));
    menu->setLayoutDirection(spellbar_->layoutDirection());
    // For a text box the requested point is in viewport coordinates, which cursorForPosition
    // expects and which exec below maps from the viewport.
    const QTextCursor clicked = box.cursorForPosition(at);
    const QTextBlock block = clicked.block();
    // Only the clicked paragraph is searched, so the span counts from its start and the block's
    // position is added back: a word at 3 to 7 in a block starting at 40 is selected from 43 to
    // 47.
    add_word_commands(*menu, block.text(), clicked.positionInBlock(), [&box, block](const WordSpan& word,
                                                                                     const QString& by) {
        QTextCursor replacing(block);
        replacing.setPosition(block.position() + static_cast<int>(word.start));
        replacing.setPosition(block.position() + static_cast<int>(word.end()), QTextCursor::KeepAnchor);
        replacing.insertText(by);
        // Leaves the box's caret behind the inserted word.
        box.setTextCursor(replacing);
    });
    menu->exec(box.viewport()->mapToGlobal(at));
}

void EditorSpelling::add_to_dictionary(const QString& word)
{
    // add_word returns a text only on failure; it is shown below the tag's message, with the word
    // put in for %1.
    if (const std::optional<QString> failure = checker_.add_word(word))
        dialogs().message(&form_, tag(add_).arg(word) + "\n" + *failure, form_.windowTitle(), MessageIcon::warning);
}

}  // namespace tarvelo
