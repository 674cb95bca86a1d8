// Committing: the framed picture, drawn from the full picture at the
// object's pixel size, goes into temppic as a JPEG and its name into the
// version being edited.
#include "model/conversions.h"
#include "model/document_store.h"
#include "model/temppic.h"
#include "pictureeditor/framed_picture_name.h"
#include "pictureeditor/picedit.h"
#include "platform/dialogs.h"
#include "widgets/busy_pointer.h"
#include "widgets/picture_boxes.h"
#include "widgets/tag.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace tarvelo {

ImageResult PicEdit::write_framed_picture(QString& name)
{
    BusyPointer busy;
    const QString folder = host_.temppic_folder();
    if (folder.isEmpty())
        return ImageError{QStringLiteral("No temppic folder can be written, neither in the program folder nor in "
                                         "the workspace.")};
    // A bare name is looked up in both temppic folders, so it must be new to both.
    name = framed_picture_name(tag(orginal_), [&](const QString& candidate) {
        return temppic_name_taken(app_.program_folder, app_.appdata_dir, folder, candidate);
    });
    if (name.isEmpty())
        return ImageError{QStringLiteral("There is no free file name left in %1.").arg(folder)};
    // The screen may have shown a scaled copy; the file gets the full photo's
    // pixels, once the worker has decoded and adjusted it.
    ImageResult unavailable;
    const ImageComponent& full = photo_.full(unavailable);
    if (unavailable)
        return unavailable;
    paint_framed_picture(full, 1, 1);
    ImageComponent output;
    if (ImageResult failed = output.LoadFromPicture(framed_picture()))
        return failed;
    (void)output.SetJpegQuality(80);
    (void)output.SetFormat(static_cast<int16_t>(ImageFormat::jpeg));
    const QString path = QDir(folder).filePath(name);
    if (ImageResult failed = output.SaveFile(path))
        return failed;
    write_framing_record(path);
    return {};
}

const ImageComponent& PicEdit::work_image()
{
    ImageResult unavailable;
    return photo_.full(unavailable);
}

// A picture that cannot be written is not recorded: the editor stays open
// with the reason, instead of naming a file that does not exist.
void PicEdit::putpic_Click()
{
    QString name;
    if (const ImageResult failed = write_framed_picture(name)) {
        report_failure(tag(putpic_), *failed);
        return;
    }
    {
        BusyPointer busy;
        const int16_t num = to_int16(tag(this).toStdString()).value_or(0);
        ensure_picture(host_.current_version(), num).text().set(name.toUtf8().constData());
        host_.mark_edited();
        host_.viewpic();
    }
    accept();
}

}  // namespace tarvelo
