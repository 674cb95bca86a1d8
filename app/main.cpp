// tarvelo: the program. Its folder is the program folder, holding the
// templates and the other content installed beside it.
#include "mainwindow/article.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(TARVELO_EDITION);
    QApplication::setApplicationVersion(TARVELO_VERSION);

    tarvelo::AppState app;
    app.program_folder = QCoreApplication::applicationDirPath();
    QApplication::setWindowIcon(QIcon(app.program_folder + "/images/tarvelo.png"));
    tarvelo::Article article(app);
    article.show();
    return QApplication::exec();
}
