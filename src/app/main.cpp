// Prizesifter: checks Lotto, Strike and Powerball tickets against each draw.
// No command line options: Qt takes its own and the rest is ignored.

#include <QApplication>

#include "app/qt/program.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    return ps::runProgram();
}
