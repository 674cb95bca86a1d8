#pragma once
// What the key of a language file entry names: "form.Property",
// "control.Property", "array(d).Property" (element d, one digit) or
// "toolbar.ButtonKey.Property".
#include <QString>
#include <optional>

class QObject;
class QWidget;

namespace tarvelo {

struct LanguageKeyTarget {
    QWidget* control = nullptr;  // the window, the control, or the toolbar
    QObject* target = nullptr;   // what the property is set on: the control or a toolbar button
    QString property;
};

// Empty when the key names nothing on the window.
std::optional<LanguageKeyTarget> resolve_language_key(QWidget& form, const QString& key);

}  // namespace tarvelo
