#pragma once
// The pictures of the tool bar buttons (the image list `piclist`), by key.
#include <QIcon>
#include <QString>

namespace tarvelo {

QIcon piclist_icon(const QString& key);

}  // namespace tarvelo
