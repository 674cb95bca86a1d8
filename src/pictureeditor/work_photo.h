#pragma once
// The picture editor's work image. A photo opens from a copy for the screen
// (a JPEG's decoder scales it while decoding) while a worker thread decodes
// the full photo. Each change shows at once on the screen copy and is worked
// on the full photo in the background, in the order the user made them; the
// commit waits for the full photo to catch up.
#include "imaging/image_component.h"
#include "pictureeditor/screen_copies.h"

#include <QObject>
#include <QSize>
#include <atomic>
#include <functional>
#include <memory>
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
    // photo's largest window with the object's proportions. A failed load
    // leaves the photo as it was.
    [[nodiscard]] ImageResult load(const QString& path, const QSizeF& object);
    bool is_loaded() const { return !size_.isEmpty(); }
    // The full photo's size, known before it is decoded.
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }

    void adjust(const Adjustment& change);
    // The image to draw from when `needed` of the full size is enough: the
    // smallest copy with that many pixels that shows every change, or the
    // screen copy while the finer ones catch up.
    const ImageComponent& for_scale(double needed) const;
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
    static Worked work_on(Work work, const std::atomic<bool>& cancelled);
    void start(Work work, size_t changes_after);
    void start_pending();
    void take_result();
    void wait_for_job();

    QSize size_;
    double screen_scale_ = 1;     // of the full size, in the screen copy
    ImageComponent screen_;       // every change applied at once
    ImageComponent full_;         // `applied_` of the changes; with the worker while a job runs
    ScreenCopies finer_;          // between the full photo and the screen copy, when current
    std::vector<Adjustment> changes_;
    size_t applied_ = 0;
    ImageResult full_failed_;

    std::unique_ptr<QThread> job_;
    std::shared_ptr<Worked> worked_;
    size_t job_changes_ = 0;  // what the full photo holds once the job is done
    int job_serial_ = 0;
    std::atomic<bool> cancelled_ = false;
};

}  // namespace tarvelo
