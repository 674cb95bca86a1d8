#pragma once
// The main window as the program opens it: what its first frame needs is
// done before it is shown, the rest (the program's icon, the pictures of the
// template list, what the first cover would load) once it is on screen.
#include "mainwindow/article.h"
#include "mainwindow/template_pictures.h"

#include <thread>

namespace tarvelo {

class ProgramWindow {
public:
    ProgramWindow(AppState& app, const WebPanesMaker& make_web_panes);
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    void show();
    Article& article() { return article_; }

private:
    const AppState& app_;
    Article article_;
    TemplatePictures pictures_;
    std::thread warm_up_;
};

}  // namespace tarvelo
