#pragma once
// Slow work (encoding a large picture, writing a PDF file) on a thread of its
// own, while the window stays responsive behind a progress box that says
// what is being done. The caller waits for the result as for a modal dialog.
#include <QString>
#include <functional>

class QWidget;

namespace tarvelo {

// `work` must not touch widgets: it runs on the other thread.
void run_in_background(QWidget* parent, const QString& label, const std::function<void()>& work);

}  // namespace tarvelo
