/*
 * Supplies timers through one program-wide pointer, which starts at the Qt implementation and
 * which ScopedTimers swaps and restores. Timers already made keep their own implementation when
 * the pointer changes.
 */
#include "platform/timers.h"

#include <QTimer>

namespace tarvelo {
namespace {

class QtTimer : public Timer {
public:
    QtTimer(int interval_ms, std::function<void()> tick)
    {
        timer_.setInterval(interval_ms);
        // The connection ends with timer_, so destroying the Timer also ends its ticks.
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    }
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool active() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

class QtTimers : public Timers {
public:
    std::unique_ptr<Timer> make(int interval_ms, std::function<void()> tick) override
    {
        return std::make_unique<QtTimer>(interval_ms, std::move(tick));
    }
};

// Returns a reference to the pointer itself, so that ScopedTimers can assign through it.
Timers*& installed()
{
    static QtTimers qt_timers;
    static Timers* current = &qt_timers;
    return current;
}

}  // namespace

Timers& timers()
{
    return *installed();
}

ScopedTimers::ScopedTimers(Timers& replacement) : previous_(installed())
{
    installed() = &replacement;
}

// Nested replacements must end in reverse order, or an older pointer is put back too early.
ScopedTimers::~ScopedTimers()
{
    installed() = previous_;
}

}  // namespace tarvelo
