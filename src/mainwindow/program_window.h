#pragma once
// The main window as the program opens it: what its first frame needs is
// done before it is shown, the rest (the program's icon, the pictures of the
// template list) once it is on screen.
#include "mainwindow/article.h"
#include "mainwindow/template_pictures.h"

namespace tarvelo {

class ProgramWindow {
public:
    ProgramWindow(AppState& app, const WebPanesMaker& make_web_panes);

    void show();
    Article& article() { return article_; }

private:
    const AppState& app_;
    Article article_;
    TemplatePictures pictures_;
};

}  // namespace tarvelo
