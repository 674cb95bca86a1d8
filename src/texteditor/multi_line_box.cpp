#include "texteditor/multi_line_box.h"

#include "model/conversions.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace tarvelo {

int displayed_line_count(QTextEdit& box)
{
    QTextDocument& document = *box.document();
    // Lays the whole text out at the box's width before its lines are counted.
    document.documentLayout()->documentSize();
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += block.layout() ? std::max(1, block.layout()->lineCount()) : 1;
    return lines;
}

bool TextBoxLimitLines(QTextEdit& tbLimit, int lMaxNumLines)
{
    while (displayed_line_count(tbLimit) > lMaxNumLines) {
        if (tbLimit.document()->isEmpty())
            return false;
        // By the cursor, so a letter made of two code units goes as one.
        QTextCursor caret = tbLimit.textCursor();
        caret.movePosition(QTextCursor::End);
        caret.deletePreviousChar();
        tbLimit.setTextCursor(caret);
    }
    return true;
}

int line_limit(double height, double letter_height)
{
    const double letter = round_half_even(letter_height);
    if (letter <= 0)
        return 0;
    return static_cast<int>(round_half_even(height) / letter);
}

QString collapse_space_runs(QString text, int longest)
{
    for (int k = longest; k >= 2; --k)
        text.replace(QString(k, u' '), QStringLiteral(" "));
    return text;
}

}  // namespace tarvelo
