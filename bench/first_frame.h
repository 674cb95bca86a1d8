#pragma once
// The moment a started program's window is on screen: once its first paint
// has been handed to the window system, the clock is printed and the process
// ends. Work the window queues behind its first frame (the web pane's engine,
// the template pictures) comes after, as it does for the user.
#include "widgets/after_first_paint.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>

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

}  // namespace tarvelo::bench
