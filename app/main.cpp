// tarvelo: the program. Its folder is the program folder, holding the
// templates and the other content installed beside it.
#include "mainwindow/article.h"
#include "model/config.h"
#include "model/paths.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(tarvelo::config::edition);
    QApplication::setApplicationVersion(tarvelo::config::version);

    tarvelo::AppState app;
    app.program_folder = QCoreApplication::applicationDirPath();
    QApplication::setWindowIcon(QIcon(tarvelo::images_folder(app.program_folder) + "/tarvelo.png"));
    tarvelo::Article article(app);
    article.show();
    return QApplication::exec();
}
