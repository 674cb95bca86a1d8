/*
 * Covers move from newest_ to pending_ and leave it from the front, where reporting blocks on the
 * oldest future. add() makes room before taking a cover, and finish() drains the rest. Counters
 * and statuses change on the calling thread alone.
 */
#include "tools/render/cover_writer.h"

#include <thread>

namespace tarvelo {
namespace {

// A few covers of paper size at a time, and no more than the cores.
constexpr int64_t max_pixels_in_flight = 32'000'000;

std::size_t max_writes_in_flight()
{
    // hardware_concurrency() may return 0 when the count is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int worse_status(int a, int b)
{
    // Ranks 0, 2, 1 as 0, 1, 2, so statuses 2 and 1 give 1.
    const auto rank = [](int status) { return status == 0 ? 0 : status == 2 ? 1 : 2; };
    return rank(a) >= rank(b) ? a : b;
}

void CoverWriter::add(int64_t pixels, std::function<ImageResult()> write, std::function<int(const ImageResult&)> report)
{
    if (newest_) {
        start(std::move(*newest_));
        newest_.reset();
    }
    // With 20 million pixels in flight, adding 15 million first reports the oldest; an oversized
    // cover still enters once pending_ is empty.
    while (!pending_.empty() &&
           (pending_.size() >= max_writes_in_flight() || pixels_in_flight_ + pixels > max_pixels_in_flight))
        report_oldest();
    pixels_in_flight_ += pixels;
    newest_ = Cover{pixels, std::move(write), std::move(report)};
}

int CoverWriter::finish()
{
    if (newest_) {
        Cover last = std::move(*newest_);
        newest_.reset();
        const ImageResult result = last.write();
        // Earlier covers report first, though this write is done.
        while (!pending_.empty())
            report_oldest();
        pixels_in_flight_ -= last.pixels;
        status_ = worse_status(status_, last.report(result));
    }
    while (!pending_.empty())
        report_oldest();
    return status_;
}

void CoverWriter::start(Cover cover)
{
    pending_.push_back(
        Pending{cover.pixels, std::async(std::launch::async, std::move(cover.write)), std::move(cover.report)});
}

void CoverWriter::report_oldest()
{
    Pending oldest = std::move(pending_.front());
    pending_.pop_front();
    pixels_in_flight_ -= oldest.pixels;
    status_ = worse_status(status_, oldest.report(oldest.result.get()));
}

}  // namespace tarvelo
