#include "platform/qt_dialogs.h"

#include "imaging/colour.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace tarvelo {
namespace {

QMessageBox::Icon box_icon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::information: return QMessageBox::Information;
    case MessageIcon::warning: return QMessageBox::Warning;
    case MessageIcon::critical: return QMessageBox::Critical;
    case MessageIcon::question: return QMessageBox::Question;
    case MessageIcon::none: break;
    }
    return QMessageBox::NoIcon;
}

// The character sets a line may name, by the writing system each picks.
const std::pair<int16_t, QFontDatabase::WritingSystem> charset_writing_systems[] = {
    {0, QFontDatabase::Latin},     {161, QFontDatabase::Greek},   {177, QFontDatabase::Hebrew},
    {178, QFontDatabase::Arabic},  {204, QFontDatabase::Cyrillic}, {222, QFontDatabase::Thai},
    {128, QFontDatabase::Japanese}, {129, QFontDatabase::Korean}, {134, QFontDatabase::SimplifiedChinese},
    {136, QFontDatabase::TraditionalChinese}, {163, QFontDatabase::Vietnamese},
};

// The line's character set stays unless the chosen face cannot write it;
// then the first one the face can. A set the table does not know stays.
int16_t charset_for_face(int16_t charset, const QString& face)
{
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(face);
    const auto* const end = std::end(charset_writing_systems);
    const auto* const line_set = std::find_if(std::begin(charset_writing_systems), end,
                                              [&](const auto& entry) { return entry.first == charset; });
    if (line_set == end || systems.isEmpty() || systems.contains(line_set->second))
        return charset;
    for (const auto& [known, system] : charset_writing_systems)
        if (systems.contains(system))
            return known;
    return charset;
}

// The common dialog shows a filter's description alone: Qt would add the
// patterns to it a second time.
void set_filter(QFileDialog& dialog, const QString& filter)
{
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(qt_name_filters(filter));
}

// "Pictures (*.jpg *.png)": "*.jpg", "*.png".
QStringList extension_patterns(const QString& name_filter)
{
    const qsizetype open = name_filter.lastIndexOf('(');
    if (open < 0 || !name_filter.endsWith(')'))
        return {};
    return name_filter.mid(open + 1).chopped(1).split(' ', Qt::SkipEmptyParts);
}

std::optional<QString> chosen_file(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// The font dialog offers no effects (underline, strikeout): the lines have none.
// The sample shares the effects' rows and has no height of its own, so it keeps
// theirs, or it would show no text at all.
void hide_font_effects(QFontDialog& dialog)
{
    int effects_height = 0;
    for (QCheckBox* effect : dialog.findChildren<QCheckBox*>()) {
        effect->hide();
        if (auto* group = qobject_cast<QGroupBox*>(effect->parentWidget())) {
            effects_height = std::max(effects_height, group->sizeHint().height());
            group->hide();
        }
    }
    for (QLineEdit* sample : dialog.findChildren<QLineEdit*>())
        if (auto* group = qobject_cast<QGroupBox*>(sample->parentWidget()))
            group->setMinimumHeight(effects_height);
}

// What the dialog showed and the user left as it was stays as the caller
// gave it: a face the system lacks, shown as a stand-in, is kept.
FontDescription kept_font_choice(const FontDescription& initial, const QFont& shown, const QFont& chosen)
{
    FontDescription choice = initial;
    if (chosen.family() != shown.family())
        choice.face = chosen.family();
    if (chosen.pointSizeF() != shown.pointSizeF())
        choice.size_points = chosen.pointSizeF();
    if (chosen.weight() != shown.weight() || chosen.italic() != shown.italic()) {
        choice.weight = chosen.weight();
        choice.italic = chosen.italic();
    }
    return choice;
}

}  // namespace

QString qt_name_filters(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    return filters.join(";;");
}

bool QtDialogs::question(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                         bool right_to_left)
{
    QMessageBox box(box_icon(icon), title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setLayoutDirection(right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon)
{
    QMessageBox box(box_icon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

SaveChoice QtDialogs::save_question(QWidget* parent, const SaveQuestion& question)
{
    QMessageBox box(QMessageBox::Warning, question.title, question.text, QMessageBox::NoButton, parent);
    const auto add = [&box](QMessageBox::StandardButton standard, const QString& caption) {
        QPushButton* button = box.addButton(standard);
        if (!caption.isEmpty())
            button->setText(caption);
        return button;
    };
    QPushButton* save = add(QMessageBox::Save, question.save);
    QPushButton* discard = add(QMessageBox::Discard, question.discard);
    QPushButton* cancel = add(QMessageBox::Cancel, question.cancel);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::save;
    if (box.clickedButton() == discard)
        return SaveChoice::discard;
    return SaveChoice::cancel;
}

std::optional<QString> QtDialogs::open_file(QWidget* parent, const QString& filter, const QString& start)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    set_filter(dialog, filter);
    if (!start.isEmpty())
        dialog.setDirectory(start);
    return chosen_file(dialog);
}

std::optional<QString> QtDialogs::save_file(QWidget* parent, const QString& filter, const QString& default_extension,
                                            const QString& start)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    set_filter(dialog, filter);
    if (!start.isEmpty())
        dialog.setDirectory(start);
    // A name typed without an extension gets that of the type on offer.
    const auto follow_type = [&dialog](const QString& name_filter) {
        const QString first = extension_patterns(name_filter).value(0);
        if (first.startsWith("*."))
            dialog.setDefaultSuffix(first.mid(2));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow_type);
    dialog.setDefaultSuffix(default_extension);
    for (const QString& name_filter : dialog.nameFilters())
        if (extension_patterns(name_filter).contains("*." + default_extension, Qt::CaseInsensitive)) {
            dialog.selectNameFilter(name_filter);
            break;
        }
    return chosen_file(dialog);
}

// Qt's colour dialog always opens with its full panel.
std::optional<int32_t> QtDialogs::colour(QWidget* parent, int32_t initial, bool)
{
    const QColor chosen = QColorDialog::getColor(colour_from_value(initial), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return colour_value(chosen);
}

std::optional<FontDescription> QtDialogs::font(QWidget* parent, const FontDescription& initial)
{
    QFont start(initial.face);
    start.setPointSizeF(initial.size_points > 0 ? initial.size_points : 12);
    start.setWeight(static_cast<QFont::Weight>(std::clamp(initial.weight, 1, 1000)));
    start.setItalic(initial.italic);
    // Qt's own dialog, so that its effects can be taken away.
    QFontDialog dialog(parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(start);
    hide_font_effects(dialog);
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    FontDescription choice = kept_font_choice(initial, shown, dialog.selectedFont());
    choice.charset = charset_for_face(initial.charset, choice.face);
    return choice;
}

bool QtDialogs::printer(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::show_folder(const QString& folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

}  // namespace tarvelo
