// Typing a whole 14-line Lotto ticket (168 keystrokes) on the real window,
// offscreen: each key goes to the window as a key event, runs its passes of
// the entry scan, brings the widgets in step and is painted. Against the same
// keystrokes delivered to a bare QLineEdit and painted, in the same process.
// Also timed: bringing the typing window in step when nothing has changed,
// the floor that every event pays.

#include "bench/ticket_typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/qt/look.h"
#include "app/qt/qt_host.h"
#include "app/textfiles.h"
#include "bench/bench_support.h"

namespace ps::bench {

namespace {

// 14 rising lines of six two-digit numbers: 168 characters, no warning.
std::string ticketKeys() {
    std::string keys;
    for (int line = 1; line <= 14; ++line) {
        for (int c = 0; c < 6; ++c) {
            const int n = line + 5 * c;
            keys += static_cast<char>('0' + n / 10);
            keys += static_cast<char>('0' + n % 10);
        }
    }
    return keys;
}

void sendKey(QWidget* target, char ch) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (ch - '0'), Qt::NoModifier, QString(QChar(ch)));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + (ch - '0'), Qt::NoModifier, QString(QChar(ch)));
    QCoreApplication::sendEvent(target, &release);
    // Paints what the key changed, as the event loop would before the next key.
    QCoreApplication::processEvents();
}

struct Row {
    double screen = 0, bare = 0, sync = 0;
};

Row measure(int runs, const std::string& keys) {
    ScriptedDialogs dialogs;
    App app(dialogs);
    QtHost host(app);
    std::vector<double> screen, bare, sync;

    for (int run = -2; run < runs; ++run) {  // two warm-up rounds first
        app.start(ScreenId::Lotto);
        Form& f = *app.openScreen()->form();
        host.feed(&f, [](Form& form) { form.click(*form.find("BtnCheckNewTicket")); });
        host.feed(&f, [](Form& form) { form.click(*form.find("BtnLineO")); });
        QWidget* window = host.window(f);
        QCoreApplication::processEvents();

        std::int64_t t0 = nowNs();
        host.syncAll();
        const double idle = static_cast<double>(nowNs() - t0);

        t0 = nowNs();
        for (char ch : keys) sendKey(window, ch);
        const double typed = static_cast<double>(nowNs() - t0);
        if (!f.find("CmdShowResults")->hasFocus()) std::fprintf(stderr, "ps_bench: the ticket did not complete\n");

        QLineEdit edit;
        edit.resize(200, 24);
        edit.show();
        edit.activateWindow();
        QCoreApplication::processEvents();
        t0 = nowNs();
        for (char ch : keys) sendKey(&edit, ch);
        const double plain = static_cast<double>(nowNs() - t0);
        if (edit.text().size() != static_cast<qsizetype>(keys.size())) std::fprintf(stderr, "ps_bench: keys lost\n");

        app.close(*app.openScreen());
        app.collect();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (run < 0) continue;
        screen.push_back(typed / 1000.0 / static_cast<double>(keys.size()));
        bare.push_back(plain / 1000.0 / static_cast<double>(keys.size()));
        sync.push_back(idle / 1000.0);
    }
    return {median(screen), median(bare), median(sync)};
}

}  // namespace

int ticketTyping(int argc, char** argv, int runs) {
    Row row;
    {
        BenchFolder folder;
        if (!folder.ok()) return 1;
        QApplication qapp(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        row = measure(runs, ticketKeys());
    }

    const double ratio = row.screen / row.bare;
    std::printf("Typing a 14-line Lotto ticket (168 keys), offscreen, median of %d runs, per keystroke:\n", runs);
    std::printf("  Lotto screen %8.1f us, bare QLineEdit %8.1f us, ratio %.2f (aim: at most 1.00)%s\n", row.screen,
                row.bare, ratio, ratio <= 1.0 ? "" : "  ABOVE AIM");
    std::printf("  bringing the unchanged typing window in step: %.1f us\n", row.sync);
    return 0;
}

}  // namespace ps::bench
