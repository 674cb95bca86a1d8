#pragma once
// A picture editor on one picture object of a small template, with a host
// that records what the editor asks of it, scripted dialogs, and picture
// files made to show where each part of a picture lands.
#include "pictureeditor/picedit.h"
#include "platform/scripted_dialogs.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class QScrollBar;

namespace tarvelo::test {

class RecordingHost : public PictureEditorHost {
public:
    pugi::xml_node version;
    QString folder;
    int edits = 0;
    int redraws = 0;

    pugi::xml_node current_version() override { return version; }
    void mark_edited() override { ++edits; }
    void viewpic() override { ++redraws; }
    QString temppic_folder() override { return folder; }
};

// Rows 0..199 red, 200..209 yellow, 210..989 green, 990..999 magenta,
// 1000..1199 blue: the band that fits a 3:2 object is yellow to magenta.
QImage banded_square();
// Four quadrants: red top left, green top right, blue bottom left, white bottom right.
QImage quadrants(int width, int height);

class PicEditTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // A template whose object 1 is a picture of width x height twips.
    void use_object(int width_twips, int height_twips);
    QString write_picture(const QString& name, const QImage& picture);
    // Opens the editor on object 1 and `path`, as the main window does, and
    // lets it frame the picture.
    PicEdit& open_editor(const QString& path);
    QScrollBar* bar(const char* name) const;
    // A value moved by the user.
    void move_bar(const char* name, int value);
    QRgb framed_at(int x, int y) const;
    QStringList temppic_files() const;
    QString stored_picture() const;

    QTemporaryDir root;
    ScriptedDialogs answers;
    std::unique_ptr<ScopedDialogs> scoped;
    AppState app;
    pugi::xml_document store;
    RecordingHost host;
    std::unique_ptr<PicEdit> editor;
};

// Notches of the mouse wheel over the middle of `target`: positive away from
// the user, negative towards.
void turn_wheel(QWidget* target, int notches);

// True when the channels of a and b differ by at most `tolerance`.
bool near_colour(QRgb a, QRgb b, int tolerance = 24);

}  // namespace tarvelo::test
