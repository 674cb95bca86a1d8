// tarvelo: the program. Its folder is the program folder, holding the
// templates and the other content installed beside it.
#include "mainwindow/program_window.h"
#include "model/config.h"
#include "web/web_engine.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace {

// Answered in a terminal without a display, where QApplication cannot start.
// --help-all is not: it lists the window system's options too.
bool asks_for_information(int argc, char** argv)
{
    const QStringList information = {"-h", "-?", "--help", "-v", "--version", "--program-version"};
    for (int i = 1; i < argc; ++i)
        if (information.contains(QString::fromLocal8Bit(argv[i])))
            return true;
    return false;
}

// Ends the process after printing the help, the version or what is wrong.
void process_command_line(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Makes mock magazine covers from templates, headlines and photographs.");
    parser.addHelpOption();
    const QCommandLineOption version_option({"v", "version", "program-version"}, "Displays the program's version.");
    parser.addOption(version_option);
    parser.process(application);
    if (parser.isSet(version_option)) {
        std::printf("tarvelo (%s) %s\n", tarvelo::config::edition, tarvelo::config::version);
        std::exit(0);
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "tarvelo: unexpected argument %s\n", qPrintable(parser.positionalArguments().first()));
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (asks_for_information(argc, argv)) {
        const QCoreApplication terminal(argc, argv);
        process_command_line(terminal);
    }
    tarvelo::prepare_web_engine();
    QApplication application(argc, argv);
    QApplication::setApplicationName(tarvelo::config::edition);
    QApplication::setApplicationVersion(tarvelo::config::version);
    process_command_line(application);

    tarvelo::AppState app;
    app.program_folder = QCoreApplication::applicationDirPath();
    tarvelo::ProgramWindow window(app, tarvelo::web_engine_panes(app.program_folder));
    window.show();
    return QApplication::exec();
}
