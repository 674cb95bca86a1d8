#pragma once
// Work the first frame does not need waits behind it: `work` runs once
// `widget` has been painted for the first time and the frame handed to the
// window system. It is dropped if `receiver` goes first.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tarvelo {

inline void after_first_paint(QWidget& widget, QObject* receiver, std::function<void()> work)
{
    class Watcher : public QObject {
    public:
        Watcher(QWidget& widget, QObject* receiver, std::function<void()> work)
            : QObject(receiver), widget_(widget), work_(std::move(work))
        {
            widget.installEventFilter(this);
        }

        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The frame is flushed once every widget of it has painted, before
            // queued work runs.
            if (watched == &widget_ && event->type() == QEvent::Paint) {
                widget_.removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    work_();
                    deleteLater();
                });
            }
            return false;
        }

    private:
        QWidget& widget_;
        std::function<void()> work_;
    };
    new Watcher(widget, receiver, std::move(work));
}

}  // namespace tarvelo
