#include "mainwindow/program_window.h"

#include "export/warm_up.h"
#include "mainwindow/template_list.h"
#include "mainwindow/window_pictures.h"
#include "spelling/spell_checker.h"
#include "widgets/after_first_paint.h"

#include <QApplication>

namespace tarvelo {

ProgramWindow::ProgramWindow(AppState& app, const WebPanesMaker& make_web_panes)
    : app_(app),
      article_(app, cover_routines(), make_web_panes),
      pictures_(*article_.findChild<TemplateList*>("tavnit"), app, QCoreApplication::applicationName())
{
}

ProgramWindow::~ProgramWindow()
{
    if (warm_up_.joinable())
        warm_up_.join();
}

void ProgramWindow::show()
{
    after_first_paint(article_, &pictures_, [this] {
        QApplication::setWindowIcon(program_icon(app_.program_folder));
        // The first cover then draws as fast as the later ones: what it would
        // load is loaded off this thread, and the output window it draws
        // into is made before the first choice.
        warm_up_ = std::thread([this, folder = app_.program_folder, title = QCoreApplication::applicationName()] {
            warm_up_drawing(folder, title);
            QMetaObject::invokeMethod(&article_, [this] { article_.prepare_output_window(); }, Qt::QueuedConnection);
        });
        pictures_.start();
        // Ready by the time a text is first edited.
        spell_checker(app_.appdata_dir).prepare(latin_dictionary_for(app_.interface_lang));
    });
    article_.show();
}

}  // namespace tarvelo
