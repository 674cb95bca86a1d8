#pragma once
// Framed pictures live in the program folder's temppic, or in the
// workspace's temppic where the program folder cannot be written; a bare
// picture name is looked up in both, the program folder's first.
#include <QString>

namespace tarvelo {

// A plain file name: no folder part, nothing that climbs out of temppic.
bool is_bare_picture_name(const QString& name);

// The existing file `name` in either temppic, empty when in neither or when
// the name is not bare.
QString find_temppic_file(const QString& program_folder, const QString& appdata_dir, const QString& name);

// Whether a new framed picture may not take `name`: something of that name
// is in `folder` (where it is to be written) or in either temppic. Any entry
// counts, a link (dangling or not) included, so nothing is written through one.
bool temppic_name_taken(const QString& program_folder, const QString& appdata_dir, const QString& folder,
                        const QString& name);

// The temppic that framed pictures are written to: the program folder's when
// it can be made and written, else the workspace's; empty when neither can.
QString framed_picture_folder(const QString& program_folder, const QString& appdata_dir);

}  // namespace tarvelo
