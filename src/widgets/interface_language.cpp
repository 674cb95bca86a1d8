/*
 * Works out the interface language's own name, locale and help page, and applies its reading
 * direction and Qt translation to the application. use_interface_language draws on
 * language_identity, which reads the language file and falls back on the language name itself. The
 * identity of the design language comes from constants, without a file being read.
 */
#include "widgets/interface_language.h"

#include "widgets/language_file.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace tarvelo {
namespace {

std::optional<QLocale> locale_of_english_name(const QString& name)
{
    for (int language = QLocale::AnyLanguage + 1; language <= QLocale::LastLanguage; ++language) {
        const auto known = static_cast<QLocale::Language>(language);
        if (QLocale::languageToString(known).compare(name, Qt::CaseInsensitive) == 0)
            return QLocale(known);
    }
    return std::nullopt;
}

QString section_value(const QStringList& entries, const QString& key)
{
    for (const QString& entry : entries)
        if (entry.section('=', 0, 0).compare(key, Qt::CaseInsensitive) == 0)
            return entry.section('=', 1, 1);
    return {};
}

void install_qt_translation(const QString& locale)
{
    // The static pointer owns the translator, since Qt only refers to an installed one; the old
    // one is removed before it is replaced. An empty locale, a failed load or a failed install
    // ends with none, leaving Qt's texts in their built-in English.
    static std::unique_ptr<QTranslator> installed;
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed = std::make_unique<QTranslator>();
    if (locale.isEmpty() ||
        !installed->load("qtbase_" + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(installed.get()))
        installed.reset();
}

}  // namespace

bool is_design_language(const QString& name)
{
    return name.compare(QLatin1String(design_language_name), Qt::CaseInsensitive) == 0;
}

LanguageIdentity language_identity(const QString& program_folder, const QString& name)
{
    if (is_design_language(name))
        return {QStringLiteral("עברית"), QStringLiteral("he")};
    const QStringList entries = read_language_file_section(language_file_path(program_folder, name), "language");
    LanguageIdentity identity{section_value(entries, "name"), section_value(entries, "locale")};
    if (identity.own_name.isEmpty())
        identity.own_name = name;
    // With no locale entry, the name "Spanish" matches QLocale's Spanish, whose name "es_ES" is
    // cut to "es". An unknown name leaves the locale empty, so no Qt translation is installed.
    if (identity.locale.isEmpty())
        if (const std::optional<QLocale> known = locale_of_english_name(name))
            identity.locale = known->name().section('_', 0, 0);
    return identity;
}

QString offline_help_page(const AppState& app)
{
    // The language file's own name, as the setting may write it in another case.
    const QString file = language_file_path(app.program_folder, app.interface_lang);
    // With "french" in the settings and French.lng on disk, the page is help/French.html, which
    // matters where file names are case-sensitive.
    const QString name = is_design_language(app.interface_lang) ? QString::fromLatin1(design_language_name)
                         : file.isEmpty()                      ? app.interface_lang
                                                               : QFileInfo(file).completeBaseName();
    return QDir(app.program_folder).filePath("help/" + name + ".html");
}

void use_interface_language(const AppState& app)
{
    const bool design = is_design_language(app.interface_lang);
    QGuiApplication::setLayoutDirection(design ? Qt::RightToLeft : Qt::LeftToRight);
    install_qt_translation(language_identity(app.program_folder, app.interface_lang).locale);
}

}  // namespace tarvelo
