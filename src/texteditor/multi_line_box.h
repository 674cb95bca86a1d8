#pragma once
// The word-wrapping box of a full-justified object and the arithmetic of its
// line limit.
#include <QString>
#include <QTextEdit>

namespace tarvelo {

// The number of lines the box shows, wrapped lines included.
int displayed_line_count(QTextEdit& box);

// Cuts the box's text from its end (a trailing line break as one unit)
// until it shows no more than max_lines lines. False when it cannot get there.
bool TextBoxLimitLines(QTextEdit& tbLimit, int lMaxNumLines);

// The lines an object of `height` twips holds in a font whose letter height
// is `letter_height` twips: both rounded first, then divided whole.
int line_limit(double height, double letter_height);

// Every run of k spaces, for k from `longest` down to 2, becomes one space.
QString collapse_space_runs(QString text, int longest);

}  // namespace tarvelo
