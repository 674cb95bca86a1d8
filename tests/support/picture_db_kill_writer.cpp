/*
 * Makes a database with one masthead picture, then returns a writer that adds further pictures and
 * a check that reads the masthead back. Both hold copies of the path and picture, so they stay
 * valid after the return.
 */
#include "support/picture_db_kill_writer.h"

#include "picture_db_writer.h"
#include "render/picture_database.h"

#include <QBuffer>
#include <QImage>

namespace tarvelo::test {

KilledWriter picture_db_writer(const QString& path)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    (void)create_picture_db(path);
    (void)add_picture(path, "logobank", "Masthead", png);
    return {path,
            [path, png](int variant) { (void)add_picture(path, "fixpic", variant ? "one" : "zero", png); },
            [path]() -> QString {
                // The masthead was stored before the first kill, so an interrupted add must not
                // cost it.
                const DbImageBytes masthead = read_db_image_bytes(path, logobank_table, "Masthead");
                return masthead.bytes ? QString() : masthead.error;
            }};
}

}  // namespace tarvelo::test
