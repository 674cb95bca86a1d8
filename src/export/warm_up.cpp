#include "export/warm_up.h"

#include "export/private_fonts.h"
#include "imaging/image_component.h"
#include "render/picture_database.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>

namespace tarvelo {
namespace {

// A picture of each kind that covers hold, decoded once through the image
// component, so the first photo does not pay for loading its decoder.
void warm_up_decoders()
{
    QImage tiny(2, 2, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    for (const char* format : {"JPEG", "PNG"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        tiny.save(&buffer, format);
        ImageComponent image(4);
        (void)image.LoadBytes(bytes);
    }
}

}  // namespace

void warm_up_drawing(const QString& program_folder, const QString& application_title)
{
    prepare_private_fonts(program_folder);
    (void)QFontDatabase::families();  // reads the font configuration once for the whole process
    warm_up_decoders();
    const QString database = picture_database_path(program_folder, application_title);
    for (const std::string_view table : {logobank_table, fixpic_table})
        (void)list_db_pictures(database, table);
}

}  // namespace tarvelo
