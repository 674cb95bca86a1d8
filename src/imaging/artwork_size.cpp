/*
 * Reads and writes the screen size kept in a picture's text entry, falling back to the pixel size.
 */
#include "imaging/artwork_size.h"

#include <QRegularExpression>

namespace tarvelo {

QSize artwork_screen_size(const QImage& picture)
{
    // Nine digits at most keep toInt from overflowing.
    static const QRegularExpression size_pattern(QStringLiteral("^(\\d{1,9})x(\\d{1,9})$"));
    const QRegularExpressionMatch match = size_pattern.match(picture.text(QLatin1String(artwork_screen_size_key)));
    if (!match.hasMatch())
        return picture.size();
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // In a 1200 x 800 picture "600x400" is taken; "2400x1600" and "0x400" give 1200 x 800.
    const bool within = !size.isEmpty() && size.width() <= picture.width() && size.height() <= picture.height();
    return within ? size : picture.size();
}

void set_artwork_screen_size(QImage& picture, QSize screen_size)
{
    picture.setText(QLatin1String(artwork_screen_size_key),
                    QStringLiteral("%1x%2").arg(screen_size.width()).arg(screen_size.height()));
}

}  // namespace tarvelo
