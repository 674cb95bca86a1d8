#pragma once
// Work spread over the idle cores: the bands of a large picture, say.
#include <functional>

namespace tarvelo {

// Runs work(0) ... work(count - 1) on the pool's idle threads and this one.
// Only idle threads are asked, so a caller that is itself a pool thread
// never waits for work that cannot start.
void run_in_parallel(int count, const std::function<void(int)>& work);

// work(first, end) for bands of the rows 0 .. rows - 1, in parallel; a
// small picture is one band, done on this thread.
void in_row_bands(int rows, int row_pixels, const std::function<void(int first, int end)>& work);

}  // namespace tarvelo
