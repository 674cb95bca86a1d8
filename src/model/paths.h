#pragma once
// The folders the program relies on: the per-user workspace and the content
// folders beside the executable.
#include <QString>

namespace tarvelo {

inline constexpr const char* product_name = "Tarvelo";
inline constexpr const char* maker_name = "Verodi";

// The "appdata" environment value, or the XDG data folder when it is unset.
QString appdata_base();
QString maker_folder(const QString& base);
QString workspace_folder(const QString& base);
// Creates the maker folder and the workspace below it when missing.
bool ensure_workspace_folders(const QString& base);

QString settings_path(const QString& appdata_dir);
// Which private font file holds which family, kept between runs.
QString font_index_path(const QString& appdata_dir);
// The program folder's textdata.xml when it exists, else the workspace's.
QString choose_textdata_path(const QString& program_folder, const QString& appdata_dir);

QString templates_folder(const QString& program_folder);
QString language_folder(const QString& program_folder);
QString temppic_folder(const QString& program_folder);
// The pictures of the program itself: pointers, signs, the icon.
QString images_folder(const QString& program_folder);

}  // namespace tarvelo
