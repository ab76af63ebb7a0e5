#include "app/qt/program.h"

#include <QApplication>

#include "app/app.h"
#include "app/qt/qt_dialogs.h"
#include "app/qt/qt_host.h"
#include "resources/pictures.h"

namespace ps {

int runProgram() {
    QApplication::setApplicationName("Prizesifter");
    // The desktop matches the windows to the installed entry by this name.
    QGuiApplication::setDesktopFileName(PRIZESIFTER_APP_ID);
    QApplication::setWindowIcon(pictureIcon("icon"));
    // The program ends when its model says so (the last screen closed or E&xit).
    QApplication::setQuitOnLastWindowClosed(false);

    QtDialogs dialogs;
    App app(dialogs);
    QtHost host(app);
    dialogs.setHost(&host);

    app.start(ScreenId::Start);
    if (!app.ended()) QApplication::exec();
    return 0;
}

}  // namespace ps
