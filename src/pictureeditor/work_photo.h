#pragma once
// The picture editor's work image. A photo opens from a copy just large
// enough for the preview on screen (a JPEG's decoder scales it while
// decoding) while a worker thread decodes the full photo, from which the
// copies with the object's pixels are made. Each change shows at once on the screen copy and is worked
// on the full photo in the background, in the order the user made them; the
// commit waits for the full photo to catch up.
#include "imaging/image_component.h"
#include "pictureeditor/screen_copies.h"

#include <QObject>
#include <QSize>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QThread;

namespace tarvelo {

// One change of the work image: an adjustment, the mirror or the reset.
using Adjustment = std::function<ImageResult(ImageComponent&)>;

class WorkPhoto : public QObject {
    Q_OBJECT
public:
    WorkPhoto();
    ~WorkPhoto() override;

    // The screen's copies go down to the object's pixels (`object`) for the
    // photo's largest window with the object's proportions; the first to
    // show down to the preview's pixels on screen (`preview`), where those
    // are fewer. A failed load leaves the photo as it was.
    [[nodiscard]] ImageResult load(const QString& path, const QSizeF& object, const QSizeF& preview);
    bool is_loaded() const { return !size_.isEmpty(); }
    // The full photo's size, known before it is decoded.
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }

    void adjust(const Adjustment& change);
    // The image to draw from when `needed` of the full size is enough: the
    // smallest copy with that many pixels that shows every change, or the
    // screen copy while the finer ones catch up. A worker's finished result
    // is taken first, however busy the event loop.
    const ImageComponent& for_scale(double needed);
    // The full photo with every change, once the worker has made it; empty
    // when it could not be decoded, with the reason in `failed`.
    const ImageComponent& full(ImageResult& failed);

signals:
    // Finer copies than the screen copy show every change again.
    void refined();

private:
    struct Work {
        QString decode;  // the file to decode first, if any
        ImageComponent full;
        std::vector<Adjustment> changes;
        double finest_screen = 1;
    };
    struct Worked {
        ImageComponent full;
        ScreenCopies finer;
        ImageResult failed;
    };
    struct Job {
        std::unique_ptr<QThread> thread;
        std::shared_ptr<Worked> worked;
        std::shared_ptr<std::atomic<bool>> cancelled;
        size_t changes_after = 0;  // what the full photo holds once the job is done
        int serial = 0;
    };
    static Worked work_on(Work work, const std::atomic<bool>& cancelled);
    Job launch(Work work, size_t changes_after);
    void start(Work work, size_t changes_after);
    void start_pending();
    // `announce`: say that finer copies are current, for a redraw.
    void take_result(bool announce);
    void wait_for_job();
    static void drop(Job& job);

    QSize size_;
    double screen_scale_ = 1;     // of the full size, in the screen copy
    int screen_reduction_ = 1;    // the screen copy is about 1 / this of the full size
    int object_reduction_ = 1;    // the most that still gives the object's pixels
    ImageComponent screen_;       // every change applied at once
    ImageComponent full_;         // `applied_` of the changes; with the worker while a job runs
    ScreenCopies finer_;          // between the full photo and the screen copy, when current
    std::vector<Adjustment> changes_;
    size_t applied_ = 0;
    ImageResult full_failed_;

    std::optional<Job> job_;
    int job_serial_ = 0;
};

}  // namespace tarvelo
