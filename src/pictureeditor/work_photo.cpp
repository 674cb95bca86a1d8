#include "pictureeditor/work_photo.h"

#include <QEventLoop>
#include <QThread>
#include <algorithm>

namespace tarvelo {
namespace {

// A JPEG's decoder scales by a half, a quarter or an eighth while it decodes.
constexpr int largest_reduction = 8;

// On a thread of its own, while the window paints itself; the user's input
// waits until the picture is there.
ImageResult decode_while_painting(ImageComponent& image, const QString& path, int reduction)
{
    ImageResult failed;
    const std::unique_ptr<QThread> decoding(QThread::create([&] { failed = image.LoadFile(path, reduction); }));
    QEventLoop waiting;
    // The loop lives in the calling thread, so quit arrives as a queued event and is not lost if
    // decoding ends before exec() starts.
    QObject::connect(decoding.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    decoding->start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    decoding->wait();
    return failed;
}

// The largest of the decoder's reductions that still gives `least` pixels
// for the photo's largest window with those proportions, at zoom 1.
int reduction_for(QSize photo, const QSizeF& least)
{
    if (photo.isEmpty())
        return 1;
    const double smallest =
        std::min(1.0, std::max(least.width() / photo.width(), least.height() / photo.height()));
    int reduction = 1;
    while (reduction < largest_reduction && 1.0 / (reduction * 2) >= smallest)
        reduction *= 2;
    return reduction;
}

}  // namespace

WorkPhoto::WorkPhoto() = default;

WorkPhoto::~WorkPhoto()
{
    wait_for_job();
}

// A job's photo is dropped: its changes belong to the picture before.
void WorkPhoto::drop(Job& job)
{
    *job.cancelled = true;
    job.thread->wait();
}

void WorkPhoto::wait_for_job()
{
    if (!job_)
        return;
    drop(*job_);
    job_.reset();
    ++job_serial_;
}

ImageResult WorkPhoto::load(const QString& path, const QSizeF& object, const QSizeF& preview)
{
    PictureHeader header;
    if (ImageResult failed = ImageComponent::ReadHeader(path, header))
        return failed;
    // The preview is painted first, from as few pixels as fill it; the
    // object's own come from the full photo.
    const int for_object = reduction_for(header.size, object);
    const int reduction = std::max(for_object, reduction_for(header.size, preview));

    ImageComponent screen;
    ImageComponent full;
    std::optional<Job> decoding;
    if (header.scales_while_decoding && reduction > 1) {
        // Beside the screen's copy, unless a photo is loaded already: two
        // full photos would then be held at once.
        if (!is_loaded())
            decoding = launch(Work{path, ImageComponent(), {}, 1.0 / reduction}, 0);
        if (ImageResult failed = decode_while_painting(screen, path, reduction)) {
            if (decoding)
                drop(*decoding);
            return failed;
        }
    } else {
        if (ImageResult failed = full.LoadFile(path))
            return failed;
        header.size = QSize(full.ImageWidth(), full.ImageHeight());
        const QSize reduced((full.ImageWidth() + reduction - 1) / reduction,
                            (full.ImageHeight() + reduction - 1) / reduction);
        const std::optional<QImage> copy = full.GetPicture(QRectF(0, 0, full.ImageWidth(), full.ImageHeight()), reduced);
        if (!copy || screen.LoadFromPicture(*copy))
            return ImageError{QStringLiteral("The picture cannot be copied for the screen")};
    }

    wait_for_job();
    size_ = header.size;
    screen_ = std::move(screen);
    screen_reduction_ = reduction;
    object_reduction_ = for_object;
    screen_scale_ = std::min(double(screen_.ImageWidth()) / size_.width(), double(screen_.ImageHeight()) / size_.height());
    changes_.clear();
    applied_ = 0;
    full_failed_.reset();
    finer_ = {};
    if (full.ImageWidth() > 0) {
        full_ = std::move(full);
        finer_.make(full_, 2.0 / screen_reduction_);
    } else if (decoding) {
        full_ = ImageComponent();
        job_ = std::move(decoding);
        // Its word that it has ended came while it was not yet the job.
        if (job_->thread->isFinished())
            take_result(false);
    } else {
        full_ = ImageComponent();
        start(Work{path, ImageComponent(), {}, 1.0 / screen_reduction_}, 0);
    }
    return {};
}

void WorkPhoto::adjust(const Adjustment& change)
{
    // Kept even while a job runs; take_result() finds it by the count and starts the next job.
    changes_.push_back(change);
    (void)change(screen_);
    finer_ = {};  // out of date, and its memory is better spent on the work
    start_pending();
}

const ImageComponent& WorkPhoto::for_scale(double needed)
{
    if (job_ && job_->thread->isFinished())
        take_result(false);
    const bool current = !job_ && !full_failed_ && applied_ == changes_.size();
    if (needed <= screen_scale_ || !current)
        return screen_;
    return finer_.for_scale(full_, needed);
}

const ImageComponent& WorkPhoto::full(ImageResult& failed)
{
    while (job_) {
        job_->thread->wait();
        take_result(true);
    }
    failed = full_failed_;
    return full_;
}

WorkPhoto::Job WorkPhoto::launch(Work work, size_t changes_after)
{
    Job job{nullptr, std::make_shared<Worked>(), std::make_shared<std::atomic<bool>>(false), changes_after,
            ++job_serial_};
    job.thread.reset(QThread::create([work = std::move(work), out = job.worked, cancelled = job.cancelled]() mutable {
        *out = work_on(std::move(work), *cancelled);
    }));
    connect(job.thread.get(), &QThread::finished, this, [this, serial = job.serial] {
        if (job_ && job_->serial == serial)
            take_result(true);
    });
    job.thread->start();
    return job;
}

void WorkPhoto::start(Work work, size_t changes_after)
{
    job_ = launch(std::move(work), changes_after);
}

void WorkPhoto::start_pending()
{
    if (job_ || full_failed_ || applied_ == changes_.size())
        return;
    Work work{{}, std::move(full_), {changes_.begin() + static_cast<std::ptrdiff_t>(applied_), changes_.end()},
              1.0 / screen_reduction_};
    full_ = ImageComponent();
    start(std::move(work), changes_.size());
}

void WorkPhoto::take_result(bool announce)
{
    // The word that a job has ended may come after the commit waited for it and took its result.
    if (!job_)
        return;
    job_->thread->wait();
    Worked worked = std::move(*job_->worked);
    const size_t changes_after = job_->changes_after;
    job_.reset();
    if (!worked.failed && QSize(worked.full.ImageWidth(), worked.full.ImageHeight()) != size_)
        worked.failed = ImageError{QStringLiteral("The photo read whole is not the size its header gives")};
    if (worked.failed) {
        full_failed_ = worked.failed;
        return;
    }
    full_ = std::move(worked.full);
    applied_ = changes_after;
    if (applied_ < changes_.size()) {
        start_pending();
        return;
    }
    finer_ = std::move(worked.finer);
    // The copy made for the first paint gives way to the finer one next to
    // it while it shows no change (a copy of the changed photo would reset
    // to the changes).
    if (changes_.empty() && screen_reduction_ > object_reduction_) {
        if (std::optional<ImageComponent> smallest = finer_.take_smallest()) {
            screen_ = std::move(*smallest);
            screen_reduction_ /= 2;
            screen_scale_ = std::min(double(screen_.ImageWidth()) / size_.width(),
                                     double(screen_.ImageHeight()) / size_.height());
        }
    }
    if (announce)
        emit refined();
}

WorkPhoto::Worked WorkPhoto::work_on(Work work, const std::atomic<bool>& cancelled)
{
    Worked worked;
    if (!work.decode.isEmpty()) {
        worked.failed = work.full.LoadFile(work.decode);
        if (worked.failed)
            return worked;
    }
    for (const Adjustment& change : work.changes) {
        // Returns an empty photo, which wait_for_job() discards unread.
        if (cancelled)
            return worked;
        (void)change(work.full);
    }
    if (!cancelled)
        worked.finer.make(work.full, 2 * work.finest_screen);
    worked.full = std::move(work.full);
    return worked;
}

}  // namespace tarvelo
