/*
 * Bars a thread from its caller's current processor, leaving its affinity alone when a lookup
 * fails.
 */
#include "tools/render/thread_ahead.h"

#include <pthread.h>
#include <sched.h>

namespace tarvelo {

void move_to_other_processors(std::jthread& thread)
{
    cpu_set_t others;
    if (sched_getaffinity(0, sizeof others, &others) != 0)
        return;
    const int here = sched_getcpu();
    // With one allowed processor, clearing it would leave an empty set.
    if (here < 0 || CPU_COUNT(&others) < 2)
        return;
    CPU_CLR(here, &others);
    (void)pthread_setaffinity_np(thread.native_handle(), sizeof others, &others);
}

}  // namespace tarvelo
