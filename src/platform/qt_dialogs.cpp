#include "platform/qt_dialogs.h"

#include "imaging/colour.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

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
    if (right_to_left)
        box.setLayoutDirection(Qt::RightToLeft);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon)
{
    QMessageBox box(box_icon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QString> QtDialogs::open_file(QWidget* parent, const QString& filter)
{
    const QString path = QFileDialog::getOpenFileName(parent, QString(), QString(), qt_name_filters(filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::save_file(QWidget* parent, const QString& filter, const QString& default_extension)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(qt_name_filters(filter));
    dialog.setDefaultSuffix(default_extension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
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
    start.setWeight(initial.weight >= 600 ? QFont::Bold : QFont::Normal);
    start.setItalic(initial.italic);
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, start, parent);
    if (!accepted)
        return std::nullopt;
    FontDescription choice;
    choice.face = chosen.family();
    choice.size_points = chosen.pointSizeF();
    choice.weight = chosen.bold() ? 700 : 400;
    choice.italic = chosen.italic();
    choice.charset = initial.charset;
    return choice;
}

bool QtDialogs::printer(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tarvelo
