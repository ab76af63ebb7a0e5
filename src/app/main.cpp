// Prizesifter: checks Lotto, Strike and Powerball tickets against each draw.
// No command line options: Qt takes its own and the rest is ignored.

#include <QApplication>

#include "app/app.h"
#include "app/qt/qt_dialogs.h"
#include "app/qt/qt_host.h"
#include "app/start_screen.h"
#include "resources/pictures.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Prizesifter");
    QApplication::setWindowIcon(ps::pictureIcon("icon"));
    // The program ends when its model says so (the last screen closed or E&xit).
    QApplication::setQuitOnLastWindowClosed(false);

    ps::QtDialogs dialogs;
    ps::App app(dialogs);
    ps::QtHost host(app);
    dialogs.setHost(&host);

    app.start<ps::StartScreen>();
    if (!app.ended()) QApplication::exec();
    return 0;
}
