#pragma once
// The two readers behind read_db_image_bytes and list_db_pictures; each opens
// the file read only and closes everything before it returns. The Access
// reader keeps what it read of a table while the file stays as it is.
#include "render/picture_database.h"

namespace tarvelo {

DbImageBytes read_access_picture(const QString& path, const char* table, const QString& title);
DbImageBytes read_sqlite_picture(const QString& path, const char* table, const QString& title);
DbPictureRows list_access_pictures(const QString& path, const char* table);
DbPictureRows list_sqlite_pictures(const QString& path, const char* table);

}  // namespace tarvelo
