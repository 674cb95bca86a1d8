#pragma once
// The output window: shows the full-size cover canvas fitted into its
// viewport or at full size with scroll bars, and saves or prints it. The
// canvas is the surface every cover is drawn on, shown or not.
#include "model/app_state.h"
#include "render/surface.h"

#include <QDialog>
#include <cstdint>

namespace tarvelo {

class PicForm : public QDialog {
    Q_OBJECT
public:
    PicForm(AppState& app, QWidget* parent);

    // The canvas render_cover draws on.
    Surface& pic_surface() { return pic_surface_; }

    // 0 fits the canvas into the viewport, 1 shows it at full size with
    // scroll bars; any other mode changes nothing.
    void Res(int16_t mode);

signals:
    // cmdExit: the main window runs its exit sequence.
    void exit_requested();

private:
    AppState& app_;
    Surface pic_surface_;
};

}  // namespace tarvelo
