#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// The filter texts the open dialog offers, read while it is up; it is then cancelled.
QStringList offered_filters(const std::function<std::optional<QString>()>& show_dialog)
{
    QStringList offered;
    QTimer::singleShot(0, [&offered] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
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
    EXPECT_EQ(offered_filters([&] { return dialogs.save_file(nullptr, save_filter, "png"); }),
              QStringList({"JPEG File Interchange Format (*.jpg;*.jpeg)", "Bitmap Image (*.bmp)",
                           "Portable Png (*.png)"}));
    EXPECT_EQ(offered_filters([&] {
                  return dialogs.open_file(nullptr, "All supported Images|*.gif;*.jpg;*.jpeg;*.bmp;*.png;*.tif");
              }),
              QStringList({"All supported Images"}));
    EXPECT_EQ(qt_name_filters(save_filter), "JPEG File Interchange Format (*.jpg;*.jpeg) (*.jpg *.jpeg);;"
                                            "Bitmap Image (*.bmp) (*.bmp);;Portable Png (*.png) (*.png)");
}
