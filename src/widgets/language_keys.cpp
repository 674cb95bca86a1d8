#include "widgets/language_keys.h"

#include "widgets/form_controls.h"

#include <QStringList>
#include <QWidget>

namespace tarvelo {
namespace {

// The control a key's first piece names: "form", a control, or "name(d)",
// element d of a control array (the one character after the parenthesis,
// the name being what is left without the last three characters).
QWidget* resolve_target(QWidget& form, const QString& first)
{
    const qsizetype parenthesis = first.indexOf('(');
    if (parenthesis < 0)
        return first == QLatin1String("form") ? &form : find_control(form, first);
    if (parenthesis + 1 >= first.size() || first.size() < 3)
        return nullptr;
    const QChar digit = first.at(parenthesis + 1);
    if (!digit.isDigit())
        return nullptr;
    return find_control(form, first.chopped(3), digit.digitValue());
}

}  // namespace

std::optional<LanguageKeyTarget> resolve_language_key(QWidget& form, const QString& key)
{
    const QStringList pieces = key.split('.');
    if (pieces.size() < 2)
        return std::nullopt;
    QWidget* control = resolve_target(form, pieces[0]);
    if (!control)
        return std::nullopt;
    if (control_kind(*control) != ControlKind::toolbar)
        return LanguageKeyTarget{control, control, pieces[1]};
    QObject* button = find_toolbar_button(*control, pieces[1]);
    if (!button)
        return std::nullopt;
    return LanguageKeyTarget{control, button, pieces.value(2)};
}

}  // namespace tarvelo
