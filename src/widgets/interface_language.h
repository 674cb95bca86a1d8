#pragma once
// The interface language beyond the windows' own texts: its name in its own
// words, the reading direction it gives new windows and Qt's own dialogs,
// and Qt's own texts (standard buttons, file dialogs) in that language.
#include "model/app_state.h"

#include <QString>

namespace tarvelo {

// The name of the design language in the settings and the language list.
inline constexpr char design_language_name[] = "Hebrew";

struct LanguageIdentity {
    QString own_name;  // "Français"
    QString locale;    // "fr": the locale of Qt's own texts; empty for none
};

// From the section [language] of the language file (name=..., locale=...).
// Without them the name is the file name, and the locale that of the
// language whose English name the file bears ("Spanish": "es").
LanguageIdentity language_identity(const QString& program_folder, const QString& name);

// The design texts read from the right; "hebrew" is what a missing
// language file leaves in the interface language.
bool is_design_language(const QString& name);

// The help page shipped for the interface language: help/<language>.html
// in the program folder ("Hebrew" for the design language), whether or not
// it is there.
QString offline_help_page(const AppState& app);

// New windows, message boxes and Qt's dialogs read in the direction of the
// interface language, and Qt's own texts come from its translations
// (qtbase_<locale>.qm) where they are installed.
void use_interface_language(const AppState& app);

}  // namespace tarvelo
