#pragma once
// The file name a framed picture is written under in temppic.
#include <QString>
#include <functional>

namespace tarvelo {

// The source's file name up to its first dot, plus ".jpg"; when that name is
// taken, "_new" goes before ".jpg", and then "_new2", "_new3", ... until a
// name is free, so no file that a stored version may name is replaced.
// Empty when no free name is found.
QString framed_picture_name(const QString& source_path, const std::function<bool(const QString&)>& taken);

}  // namespace tarvelo
