/*
 * Each timer enters itself in its owner's list when built and leaves it when destroyed. The list
 * holds plain pointers and owns nothing; the owner must outlive its timers.
 */
#include "platform/manual_timers.h"

#include <algorithm>

namespace tarvelo {

ManualTimer::ManualTimer(ManualTimers& owner, int interval_ms, std::function<void()> tick)
    : owner_(owner), interval_ms_(interval_ms), tick_(std::move(tick))
{
    owner_.made_.push_back(this);
}

ManualTimer::~ManualTimer()
{
    std::erase(owner_.made_, this);
}

void ManualTimer::tick()
{
    if (active_)
        tick_();
}

std::unique_ptr<Timer> ManualTimers::make(int interval_ms, std::function<void()> tick)
{
    return std::make_unique<ManualTimer>(*this, interval_ms, std::move(tick));
}

}  // namespace tarvelo
