#pragma once
// A file path as a sentence shows it: in the system's separators and isolated
// from the words around it, so a right-to-left sentence keeps the path's order.
#include <QChar>
#include <QDir>
#include <QString>

namespace tarvelo {

inline QString path_in_text(const QString& path)
{
    return QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069);
}

}  // namespace tarvelo
