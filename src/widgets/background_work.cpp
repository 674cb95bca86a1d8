/*
 * Runs the work on a second thread while a local event loop keeps the caller's window alive.
 */
#include "widgets/background_work.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <thread>

namespace tarvelo {

void run_in_background(QWidget* parent, const QString& label, const std::function<void()>& work)
{
    QProgressDialog progress(label, QString(), 0, 0, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);  // quick work shows no box at all
    progress.setValue(0);
    QEventLoop waiting;
    std::thread worker([&] {
        work();
        // Queued, so that a worker done before exec() starts still ends the loop.
        QMetaObject::invokeMethod(&waiting, [&waiting] { waiting.quit(); }, Qt::QueuedConnection);
    });
    waiting.exec();
    worker.join();
}

}  // namespace tarvelo
