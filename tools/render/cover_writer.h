#pragma once
// Encoding and writing a cover takes longer than drawing it, so a batch
// writes its covers on threads of their own, a few at a time, while the next
// cover is drawn. Results are reported in the order the covers were drawn.
#include "imaging/image_component.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <optional>

namespace tarvelo {

class CoverWriter {
public:
    // `write` runs on another thread, or on this one within finish(): it must
    // touch nothing but what it owns. `report` runs on this thread with its
    // result and gives the cover's exit status. `pixels` is what the write
    // holds in memory.
    void add(int64_t pixels, std::function<ImageResult()> write, std::function<int(const ImageResult&)> report);
    // Waits for every write; the worst status reported so far.
    int finish();

private:
    struct Cover {
        int64_t pixels;
        std::function<ImageResult()> write;
        std::function<int(const ImageResult&)> report;
    };
    struct Pending {
        int64_t pixels;
        std::future<ImageResult> result;
        std::function<int(const ImageResult&)> report;
    };
    void start(Cover cover);
    void report_oldest();

    // The newest cover waits for the next one to start its write, so the
    // last cover of a run is written on this thread, which would otherwise
    // only wait for it.
    std::optional<Cover> newest_;
    std::deque<Pending> pending_;
    int64_t pixels_in_flight_ = 0;
    int status_ = 0;
};

// Exit statuses from best to worst: 0 drawn, 2 drawn with a missing picture
// record, 1 not drawn.
int worse_status(int a, int b);

}  // namespace tarvelo
