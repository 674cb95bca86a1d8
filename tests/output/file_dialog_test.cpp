/*
 * Opens real file dialogs through QtDialogs and drives them from inside their own event loop. Each
 * test queues a zero-delay timer and then makes the blocking call; the timer's function finds the
 * active dialog, reads what it shows, and cancels or accepts it. The results are checked after the
 * call returns.
 */
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <tuple>
#include <functional>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// The filter texts the open dialog offers, read while it is up; it is then cancelled.
QStringList offered_filters(const std::function<std::optional<QString>()>& show_dialog)
{
    QStringList offered;
    // The timer has to be queued before show_dialog blocks. Without it nothing would close the
    // dialog and the test would hang.
    QTimer::singleShot(0, [&offered] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The combo box is found by the object name it has in Qt's own widget dialog; a native
        // dialog would have no such child.
        if (auto* types = dialog->findChild<QComboBox*>("fileTypeCombo"))
            for (int i = 0; i < types->count(); ++i)
                offered << types->itemText(i);
        dialog->reject();
    });
    EXPECT_FALSE(show_dialog());
    return offered;
}

}  // namespace

TEST(FileDialogs, ShowEachFilterTextOnceAsItIsWritten)
{
    QtDialogs dialogs;
    const QString save_filter = "JPEG File Interchange Format (*.jpg;*.jpeg)|*.jpg;*.jpeg"
                                "|Bitmap Image (*.bmp)|*.bmp|Portable Png (*.png)|*.png";
    EXPECT_EQ(offered_filters([&] { return dialogs.save_file(nullptr, save_filter, "png", {}); }),
              QStringList({"JPEG File Interchange Format (*.jpg;*.jpeg)", "Bitmap Image (*.bmp)",
                           "Portable Png (*.png)"}));
    EXPECT_EQ(offered_filters([&] {
                  return dialogs.open_file(nullptr, "All supported Images|*.gif;*.jpg;*.jpeg;*.bmp;*.png;*.tif", {});
              }),
              QStringList({"All supported Images"}));
    // Qt takes the patterns from the last pair of brackets and splits filters at ;; so the
    // patterns are added behind a text that may already have brackets of its own.
    EXPECT_EQ(qt_name_filters(save_filter), "JPEG File Interchange Format (*.jpg;*.jpeg) (*.jpg *.jpeg);;"
                                            "Bitmap Image (*.bmp) (*.bmp);;Portable Png (*.png) (*.png)");
}

// A save offers the type asked for first, in the folder asked for, and a
// name typed without an extension takes that of the type on offer.
TEST(FileDialogs, SaveOpensInTheFolderWithTheTypeAskedFor)
{
    QTemporaryDir folder;
    QtDialogs dialogs;
    const QString filter = "JPEG|*.jpg;*.jpeg|Bitmap|*.bmp|PNG|*.png";
    // The first case keeps the offered type, so cover becomes cover.bmp. The second is offered PNG
    // but switches to JPEG, and cover takes the first of that type's patterns, jpg rather than
    // jpeg.
    for (const auto& [extension, offered, chosen, saved] :
         {std::tuple{"bmp", "Bitmap", "", "cover.bmp"}, std::tuple{"png", "PNG", "JPEG", "cover.jpg"}}) {
        QString shown_filter;
        QString shown_folder;
        QTimer::singleShot(0, [&, chosen = QString(chosen)] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown_filter = dialog->selectedNameFilter();
            shown_folder = dialog->directory().absolutePath();
            for (const QString& name_filter : dialog->nameFilters())
                if (!chosen.isEmpty() && name_filter.startsWith(chosen)) {
                    dialog->selectNameFilter(name_filter);
                    // Selecting a filter from code does not send the signal that a user's choice
                    // sends, so it is emitted by hand.
                    emit dialog->filterSelected(name_filter);
                }
            dialog->selectFile(folder.filePath("cover"));
            // QFileDialog makes accept protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const std::optional<QString> path = dialogs.save_file(nullptr, filter, extension, folder.path());
        EXPECT_TRUE(shown_filter.startsWith(offered)) << shown_filter.toStdString();
        EXPECT_EQ(shown_folder, QDir(folder.path()).absolutePath());
        EXPECT_EQ(path, folder.filePath(saved));
    }
}
