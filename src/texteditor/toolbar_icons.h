#pragma once
// The pictures of the tool bar buttons (the image list `piclist`), by key,
// drawn at `side` pixels so they are sharp at the size the screen gives them.
#include <QIcon>
#include <QString>

namespace tarvelo {

QIcon piclist_icon(const QString& key, int side);

}  // namespace tarvelo
