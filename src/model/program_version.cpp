/*
 * Shortens a dotted version for the caption; a missing part counts as 0, so "3.1" gives "3.10".
 */
#include "model/program_version.h"

#include <QStringList>

namespace tarvelo {

QString caption_version(const QString& version)
{
    const QStringList parts = version.split('.');
    const auto part = [&parts](int i) { return i < parts.size() ? parts[i].toInt() : 0; };
    return QStringLiteral("%1.%2%3").arg(part(0)).arg(part(1)).arg(part(2));
}

}  // namespace tarvelo
