#pragma once
// Where the file dialogs open: where the last file of the kind went or came
// from, kept in the settings file, and the user's Pictures folder before
// there is one.
#include "model/app_state.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace tarvelo {

// Settings elements: the folder of the last photo and of the last saved
// cover, and the type (file extension) and resolution of that cover.
inline constexpr char photo_folder_setting[] = "photofolder";
inline constexpr char cover_folder_setting[] = "coverfolder";
inline constexpr char cover_type_setting[] = "covertype";
inline constexpr char cover_resolution_setting[] = "coverres";

// The text of settings element `element`; empty when there is none.
QString remembered_setting(const AppState& app, const char* element);

// The remembered folder while it still exists; else the user's Pictures
// folder (XDG), else the home folder.
QString remembered_folder(const AppState& app, const char* setting);

// Sets the settings elements and writes the settings file (none without a
// workspace); a file that cannot be written costs only the memory of them,
// with a line on stderr.
void remember_settings(AppState& app, const std::vector<std::pair<const char*, QString>>& settings);

// The open dialog for a photo, in the remembered photo folder; the folder of
// the photo chosen is remembered for the next time.
std::optional<QString> choose_photo(QWidget* parent, AppState& app, const QString& filter);

}  // namespace tarvelo
