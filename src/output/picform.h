#pragma once
// The output window: shows the full-size cover canvas fitted into its
// viewport or at full size with scroll bars, and saves or prints it. The
// canvas is the surface every cover is drawn on, whether the window is shown
// or not, so the window stays loaded once made.
#include "model/app_state.h"
#include "render/cover_host.h"
#include "render/surface.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tarvelo {

class ImageView;
class PersistentPictureBox;

class PicForm : public QDialog {
    Q_OBJECT
public:
    // `host` answers for the window the cover is drawn for, so the cover can
    // be drawn again for printing and finer files.
    PicForm(AppState& app, const CoverHost& host, QWidget* parent);
    ~PicForm() override;

    // The canvas render_cover draws on.
    Surface& pic_surface() { return pic_surface_; }

    // 0 fits the canvas into the viewport, 1 shows it at full size with
    // scroll bars; any other mode changes nothing.
    void Res(int16_t mode);
    // Hides the full-size canvas and its scroll bars.
    void makesmall();
    // The view mode the showme options choose: 0 while option 0 is selected.
    int16_t chosen_view() const;

    // Part of the program's exit sequence: the fonts added when the window
    // was made are taken away again.
    void remove_private_fonts();

    // Escape and the close box go back to editing, as editpage does.
    void reject() override;

    // The print button: the printer dialog, then the cover at the printer's resolution.
    void printo_Click();

protected:
    // The mouse wheel over the full-size view scrolls it as Vbar does.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // cmdExit: the main window runs its exit sequence.
    void exit_requested();

private:
    void show_saved_file(const QString& path);
    void Form_Load();
    void create_controls();
    void showme_Click(int index);
    void editpage_Click();
    void cmdSave_Click();
    // Shows the folder of the last saved cover in the file manager.
    void openfolder_Click();
    void Hbar_Change();
    void Vbar_Change();
    // Where the bars put the canvas inside the viewport, in pixels.
    int canvas_left() const;
    int canvas_top() const;
    QSizeF canvas_size_twips() const;

    AppState& app_;
    const CoverHost& host_;
    Surface pic_surface_;
    std::vector<int> private_font_ids_;
    // +1 while a bar pushes the canvas in, -1 while it moves a larger one back.
    int Hbar_direction_ = 1;
    int Vbar_direction_ = 1;

    PersistentPictureBox* Picout_ = nullptr;
    ImageView* Pic_ = nullptr;
    QScrollBar* Hbar_ = nullptr;
    QScrollBar* Vbar_ = nullptr;
    std::array<QRadioButton*, 2> showme_{};
    QPushButton* editpage_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* printo_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* lblres_ = nullptr;
    QComboBox* saveres_ = nullptr;  // the resolution of saved pictures
    // Says where the cover went, with the way to its folder.
    QFrame* savedframe_ = nullptr;
    QLabel* savedto_ = nullptr;
    QPushButton* openfolder_ = nullptr;
    QString saved_file_;
};

}  // namespace tarvelo
