// Prizesifter: checks Lotto, Strike and Powerball tickets against each draw.
// No command line options: Qt takes its own and the rest is ignored, but for
// the launcher's `--launch-failure TEXT`, which only shows TEXT in a message
// box: a start from the desktop menu has no terminal to tell it on.

#include <QApplication>
#include <QMessageBox>

#include "app/qt/program.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == "--launch-failure") {
        QMessageBox::critical(nullptr, "Prizesifter", args[2]);
        return 1;
    }
    return ps::runProgram();
}
