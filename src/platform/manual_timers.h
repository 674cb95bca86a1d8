#pragma once
// Timers that tick only when a test says so, for driving timed flows without
// waiting.
#include "platform/timers.h"

#include <vector>

namespace tarvelo {

class ManualTimer : public Timer {
public:
    ManualTimer(class ManualTimers& owner, int interval_ms, std::function<void()> tick);
    ~ManualTimer() override;
    void start() override { active_ = true; }
    void stop() override { active_ = false; }
    bool active() const override { return active_; }
    int interval_ms() const { return interval_ms_; }
    // One tick, delivered only while the timer runs, as a real timer would.
    void tick();

private:
    ManualTimers& owner_;
    int interval_ms_;
    std::function<void()> tick_;
    bool active_ = false;
};

class ManualTimers : public Timers {
public:
    std::unique_ptr<Timer> make(int interval_ms, std::function<void()> tick) override;
    // The timers made so far and still alive, in the order they were made.
    const std::vector<ManualTimer*>& made() const { return made_; }

private:
    friend class ManualTimer;
    std::vector<ManualTimer*> made_;
};

}  // namespace tarvelo
