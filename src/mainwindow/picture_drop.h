#pragma once
// The picture files a frame takes, from the open dialog or dropped on it
// from a file manager.
#include <QString>
#include <optional>

class QMimeData;

namespace tarvelo {

// The open dialog's filter for a frame's picture.
QString picture_file_filter();

// The one local file `data` carries when its name is one the filter lists;
// nothing for anything else (text, a web address, several files).
std::optional<QString> dropped_picture_file(const QMimeData* data);

}  // namespace tarvelo
