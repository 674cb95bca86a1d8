/*
 * Moves one full photo back and forth between this object and a worker thread. load() or
 * start_pending() hands a Work to start(), work_on() fills a Worked on the thread, and
 * take_result() brings it back, starting another job if changes were added meanwhile. At most one
 * job runs at a time; applied_ counts the changes the full photo holds, and for_scale() offers the
 * finer copies once that count has caught up. Apart from the thread's own code, the methods work
 * on members without locks, so they belong on the object's thread.
 */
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

}  // namespace

WorkPhoto::WorkPhoto() = default;

WorkPhoto::~WorkPhoto()
{
    wait_for_job();
}

// A job's photo is dropped: its changes belong to the picture before.
void WorkPhoto::wait_for_job()
{
    if (!job_)
        return;
    // work_on() looks at this between steps, so the wait can still last a whole decode or one
    // change.
    cancelled_ = true;
    job_->wait();
    job_.reset();
    worked_.reset();
    // A finished signal still queued for the dropped job now carries an old serial and is ignored.
    ++job_serial_;
}

ImageResult WorkPhoto::load(const QString& path, const QSizeF& object)
{
    PictureHeader header;
    if (ImageResult failed = ImageComponent::ReadHeader(path, header))
        return failed;
    // The screen needs this much of the full size at zoom 1, and no more.
    double smallest = 1;
    if (!header.size.isEmpty()) {
        // A 6000 x 4000 photo for a 900 x 600 object gives 0.15; the loop below accepts 1/2 and
        // 1/4 but not 1/8, so the reduction is 4.
        smallest = std::min(1.0, std::max(object.width() / header.size.width(),
                                          object.height() / header.size.height()));
    }
    int reduction = 1;
    while (reduction < largest_reduction && 1.0 / (reduction * 2) >= smallest)
        reduction *= 2;

    ImageComponent screen;
    ImageComponent full;
    if (header.scales_while_decoding && reduction > 1) {
        if (ImageResult failed = decode_while_painting(screen, path, reduction))
            return failed;
    } else {
        if (ImageResult failed = full.LoadFile(path))
            return failed;
        header.size = QSize(full.ImageWidth(), full.ImageHeight());
        // Rounded up, so a side never becomes 0: 1001 pixels halved give 501.
        const QSize reduced((full.ImageWidth() + reduction - 1) / reduction,
                            (full.ImageHeight() + reduction - 1) / reduction);
        const std::optional<QImage> copy = full.GetPicture(QRectF(0, 0, full.ImageWidth(), full.ImageHeight()), reduced);
        if (!copy || screen.LoadFromPicture(*copy))
            return ImageError{QStringLiteral("The picture cannot be copied for the screen")};
    }

    // Every step that can fail is behind, so the former photo can be given up here.
    wait_for_job();
    size_ = header.size;
    screen_ = std::move(screen);
    // Rounding can make the two ratios differ; the smaller one does not promise more pixels than
    // the copy has.
    screen_scale_ = std::min(double(screen_.ImageWidth()) / size_.width(), double(screen_.ImageHeight()) / size_.height());
    changes_.clear();
    applied_ = 0;
    full_failed_.reset();
    finer_ = {};
    if (full.ImageWidth() > 0) {
        full_ = std::move(full);
        // Stops at twice the screen's scale, as screen_ already serves the next step down: for
        // 0.25 the smallest copy is 0.5.
        finer_.make(full_, 2 * screen_scale_);
    } else {
        full_ = ImageComponent();
        start(Work{path, ImageComponent(), {}, screen_scale_}, 0);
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

const ImageComponent& WorkPhoto::for_scale(double needed) const
{
    const bool current = !job_ && !full_failed_ && applied_ == changes_.size();
    if (needed <= screen_scale_ || !current)
        return screen_;
    return finer_.for_scale(full_, needed);
}

const ImageComponent& WorkPhoto::full(ImageResult& failed)
{
    // A loop, because take_result() may start a further job for changes made during the last one.
    while (job_) {
        job_->wait();
        take_result();
    }
    failed = full_failed_;
    return full_;
}

void WorkPhoto::start(Work work, size_t changes_after)
{
    worked_ = std::make_shared<Worked>();
    job_changes_ = changes_after;
    const int serial = ++job_serial_;
    cancelled_ = false;
    // The thread reads cancelled_ through a pointer, so it must end before this object does; the
    // destructor waits for it.
    job_.reset(QThread::create([work = std::move(work), out = worked_, cancelled = &cancelled_]() mutable {
        *out = work_on(std::move(work), *cancelled);
    }));
    connect(job_.get(), &QThread::finished, this, [this, serial] {
        // full() may have taken this job's result and started another before the signal is
        // delivered; without the check take_result() would block on the new job.
        if (serial == job_serial_)
            take_result();
    });
    job_->start();
}

void WorkPhoto::start_pending()
{
    if (job_ || full_failed_ || applied_ == changes_.size())
        return;
    // With 2 of 5 changes applied, the job gets the last 3.
    Work work{{}, std::move(full_), {changes_.begin() + static_cast<std::ptrdiff_t>(applied_), changes_.end()},
              screen_scale_};
    full_ = ImageComponent();
    start(std::move(work), changes_.size());
}

void WorkPhoto::take_result()
{
    // The word that a job has ended may come after the commit waited for it and took its result.
    if (!job_)
        return;
    job_->wait();
    job_.reset();
    Worked worked = std::move(*worked_);
    worked_.reset();
    if (!worked.failed && QSize(worked.full.ImageWidth(), worked.full.ImageHeight()) != size_)
        worked.failed = ImageError{QStringLiteral("The photo read whole is not the size its header gives")};
    if (worked.failed) {
        full_failed_ = worked.failed;
        return;
    }
    full_ = std::move(worked.full);
    applied_ = job_changes_;
    // The finer copies just made lack the newer changes, so they are dropped and refined() waits
    // for the last job.
    if (applied_ < changes_.size()) {
        start_pending();
        return;
    }
    finer_ = std::move(worked.finer);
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
