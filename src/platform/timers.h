#pragma once
// Every timer of the program is made through this one interface, so tests can
// drive the ticks themselves.
#include <functional>
#include <memory>

namespace tarvelo {

class Timer {
public:
    virtual ~Timer() = default;
    // Starting a running timer begins its interval anew.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
};

class Timers {
public:
    virtual ~Timers() = default;
    // A stopped timer that runs `tick` every `interval_ms` once started.
    virtual std::unique_ptr<Timer> make(int interval_ms, std::function<void()> tick) = 0;
};

// The timers in use: Qt's unless a test has installed others.
Timers& timers();

// Installs `replacement` for as long as the object lives.
class ScopedTimers {
public:
    explicit ScopedTimers(Timers& replacement);
    ~ScopedTimers();
    ScopedTimers(const ScopedTimers&) = delete;
    ScopedTimers& operator=(const ScopedTimers&) = delete;

private:
    Timers* previous_;
};

}  // namespace tarvelo
