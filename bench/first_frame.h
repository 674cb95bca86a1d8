#pragma once
// The moment a started program's window is on screen: once its first paint
// has been handed to the window system, the clock is printed and the process
// ends. Work the window queues behind its first frame (the web pane's engine,
// the template pictures) comes after, as it does for the user.
#include "widgets/after_first_paint.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tarvelo::bench {

inline long long now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline void print_time_at_first_frame(QWidget& window)
{
    after_first_paint(window, QCoreApplication::instance(), [] {
        std::printf("%lld\n", now_ns());
        std::fflush(stdout);
        std::_Exit(0);
    });
}

// After the first frame, the longest time the window's thread does not get
// to a timer that asks every millisecond, over `watched_ms`: the stall a user
// meets who clicks then. Printed in milliseconds, then the process ends.
inline void print_longest_stall_after_first_frame(QWidget& window, int watched_ms)
{
    after_first_paint(window, QCoreApplication::instance(), [watched_ms] {
        auto* ticks = new QTimer(QCoreApplication::instance());
        ticks->setTimerType(Qt::PreciseTimer);
        const long long start = now_ns();
        auto last = std::make_shared<long long>(start);
        auto longest = std::make_shared<long long>(0);
        QObject::connect(ticks, &QTimer::timeout, [=] {
            const long long now = now_ns();
            *longest = std::max(*longest, now - *last);
            *last = now;
            if (now - start >= watched_ms * 1'000'000LL) {
                std::printf("%.3f\n", double(*longest) / 1e6);
                std::fflush(stdout);
                std::_Exit(0);
            }
        });
        ticks->start(1);
    });
}

}  // namespace tarvelo::bench
