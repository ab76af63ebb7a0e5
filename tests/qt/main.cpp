// The Qt layer's tests run on the offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>

namespace {

QtMessageHandler standard = nullptr;

// The offscreen platform says so each time a window asks for what it lacks.
void quieter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (standard) {
        standard(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    standard = qInstallMessageHandler(quieter);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
