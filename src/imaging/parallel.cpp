/*
 * Spreads indexed work over threads through one shared counter, with row bands built on top of it.
 */
#include "imaging/parallel.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

namespace tarvelo {

void run_in_parallel(int count, const std::function<void(int)>& work)
{
    std::atomic<int> next{0};
    const auto take_work = [&] {
        // The atomic increment gives each index to one thread only.
        for (int index = next++; index < count; index = next++)
            work(index);
    };
    QSemaphore finished;
    int helpers = 0;
    while (helpers < count - 1 && QThreadPool::globalInstance()->tryStart([&] {
        take_work();
        finished.release();
    }))
        ++helpers;
    take_work();
    // The helpers use this frame's locals by reference, so it must outlive them.
    finished.acquire(helpers);
}

void in_row_bands(int rows, int row_pixels, const std::function<void(int first, int end)>& work)
{
    // A band of some 256 thousand pixels pays for handing it to a thread.
    constexpr int band_pixels = 256 * 1024;
    // At 1000 pixels a row, 262144 / 1000 gives 262 rows a band, so 600 rows make 3 bands.
    const int rows_a_band = std::clamp(band_pixels / std::max(1, row_pixels), 1, std::max(1, rows));
    const int bands = (rows + rows_a_band - 1) / rows_a_band;
    run_in_parallel(bands, [&](int band) { work(band * rows_a_band, std::min(rows, (band + 1) * rows_a_band)); });
}

}  // namespace tarvelo
