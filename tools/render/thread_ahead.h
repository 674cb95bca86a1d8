#pragma once
// A thread for work the run will need soon, started on an idle processor.
#include <thread>
#include <utility>

namespace tarvelo {

// A new thread is queued on the processor of the thread that made it and may
// wait there for milliseconds, until its maker is preempted; allowed only
// the other processors, it starts on an idle one at once.
void move_to_other_processors(std::jthread& thread);

template <typename Work>
std::jthread thread_ahead(Work&& work)
{
    std::jthread thread(std::forward<Work>(work));
    move_to_other_processors(thread);
    return thread;
}

}  // namespace tarvelo
