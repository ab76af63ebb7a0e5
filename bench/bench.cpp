// Start-up benchmark: the time from process start to the first frame of the
// start screen, against a bare Qt window of the same size and against one
// that draws a line of text (and so pays for the font database as well);
// then, under callgrind when valgrind is there, the instructions of the start
// screen and of the window with text to their first frames.
// Offscreen; every run is a fresh child process: this program run again as
// `ps_bench --child MODE`. The parent reads CLOCK_MONOTONIC just before it
// spawns the child; the child prints "t1 <ns>" (CLOCK_MONOTONIC) once its
// frame is painted. A child whose interval starts later prints "t0 <ns>" at
// that moment as well: a mode that times the main menu, say, would wait for
// the start screen's frame, print t0 as it presses Enter and t1 at the first
// frame of the window named "Prizesifter7f". To measure something new, add a
// child mode, a measurement to a table and, given a yardstick, a comparison.
//
// The screens' table walks the program that way: the information screen and
// the main menu from the start screen's buttons, each checking screen from
// the click on its picture button on the main menu, to the first frame; each
// against a plain Qt window with the same widgets (plain_window.h), from its
// making to its first frame. Once in a folder with the installation's draw
// alone, once with 1,500 draws and 100 tickets of each game.
//
//   ps_bench [--runs N]
//   ps_bench --typing [--runs N]     (the typing of a ticket alone)
//
// Then the load steps are timed in-process, the main menu's (menu_load.cpp)
// and the checking screens' (checking_load.cpp), and the typing of a ticket
// (ticket_typing.cpp).

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <spawn.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "app/qt/look.h"
#include "app/qt/program.h"
#include "app/textfiles.h"
#include "bench/bench_support.h"
#include "bench/checking_load.h"
#include "bench/menu_load.h"
#include "bench/plain_window.h"
#include "bench/ticket_typing.h"

extern char** environ;

using ps::ScreenId;

namespace {

std::int64_t now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// ---- Child side -------------------------------------------------------------

void report(const char* key, std::int64_t t) {
    std::printf("%s %lld\n", key, static_cast<long long>(t));
    std::fflush(stdout);
}

// Calls `then` once the first window that `which` accepts has been painted
// whole: the paint event of a window comes before its children's, so the
// moment is taken once that round of painting is over.
class FirstFrame : public QObject {
public:
    FirstFrame(std::function<bool(QWidget*)> which, std::function<void()> then)
        : which_(std::move(which)), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!done_ && e->type() == QEvent::Paint && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && which_(w)) {
                done_ = true;
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, qApp, then_);
            }
        }
        return false;
    }

private:
    std::function<bool(QWidget*)> which_;
    std::function<void()> then_;
    bool done_ = false;
};

[[noreturn]] void finish() {
    report("t1", now());
    std::_Exit(0);  // the child's teardown is no part of any measurement
}

int childBare(int argc, char** argv) {
    QApplication qapp(argc, argv);
    FirstFrame frame([](QWidget*) { return true; }, finish);
    QWidget w;
    w.resize(ps::toPixels(11910), ps::toPixels(8625));
    w.show();
    return QApplication::exec();
}

// A bare window that draws one line in the program's face.
struct TextWindow : QWidget {
    TextWindow() { resize(ps::toPixels(11910), ps::toPixels(8625)); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(ps::toQFont(ps::Font{}));
        p.drawText(20, 20, "Prizesifter");
    }
};

// The yardstick with the font database's own start-up cost in it.
int childText(int argc, char** argv) {
    QApplication qapp(argc, argv);
    FirstFrame frame([](QWidget*) { return true; }, finish);
    TextWindow w;
    w.show();
    return QApplication::exec();
}

// The program itself, started as main() starts it.
int childStart(int argc, char** argv) {
    QApplication qapp(argc, argv);
    FirstFrame frame([](QWidget*) { return true; }, finish);
    return ps::runProgram();
}

// ---- Child side: walking through the program's windows ----------------------

// A stage of a walk: once the window of this form has had its first frame,
// these controls are clicked, in order.
struct Stage {
    const char* form;
    std::vector<const char*> clicks;
};

QWidget* openWindow(const char* form) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == QLatin1String(form)) return w;
    }
    return nullptr;
}

// A press of the left button in the middle of the control, as the mouse gives it.
void press(const char* form, const char* control) {
    QWidget* window = openWindow(form);
    QWidget* w = window ? window->findChild<QWidget*>(QLatin1String(control)) : nullptr;
    if (!w) {
        std::fprintf(stderr, "ps_bench: no %s on %s\n", control, form);
        std::_Exit(3);
    }
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

std::function<bool(QWidget*)> named(const char* form) {
    return [form](QWidget* w) { return w->objectName() == QLatin1String(form); };
}

// Runs stage i once its window is painted. The last click of the last stage
// starts the interval ("t0"); the first frame of `target` ends it.
void walkFrom(const std::vector<Stage>& stages, std::size_t i, const char* target) {
    const Stage& s = stages[i];
    for (std::size_t k = 0; k + 1 < s.clicks.size(); ++k) press(s.form, s.clicks[k]);
    if (i + 1 < stages.size()) {
        new FirstFrame(named(stages[i + 1].form), [&stages, i, target] { walkFrom(stages, i + 1, target); });
    } else {
        new FirstFrame(named(target), finish);
        report("t0", now());
    }
    press(s.form, s.clicks.back());
}

int childWalk(int argc, char** argv, const std::vector<Stage>& stages, const char* target) {
    QApplication qapp(argc, argv);
    FirstFrame frame(named(stages.front().form), [&stages, target] { walkFrom(stages, 0, target); });
    return ps::runProgram();
}

// The start screen's "Press &Enter to Start" to the main menu.
int childMenu(int argc, char** argv) {
    static const std::vector<Stage> stages = {{"Prizesifter7a", {"BtnStart"}}};
    return childWalk(argc, argv, stages, "Prizesifter7f");
}

// The main menu's game choice to a checking screen: "Check &Your Tickets",
// then the game's picture button, whose click starts the interval.
int childGame(int argc, char** argv, const char* button, const char* form) {
    const std::vector<Stage> stages = {{"Prizesifter7a", {"BtnStart"}}, {"Prizesifter7f", {"BtnCheckTickets", button}}};
    return childWalk(argc, argv, stages, form);
}

// The start screen's "&Readme" to the information screen.
int childInfo(int argc, char** argv) {
    static const std::vector<Stage> stages = {{"Prizesifter7a", {"CmdReadme"}}};
    return childWalk(argc, argv, stages, "Prizesifter7d");
}

int childLotto(int argc, char** argv) { return childGame(argc, argv, "Btn1Lotto", "Prizesifter7b"); }
int childStrike(int argc, char** argv) { return childGame(argc, argv, "Btn2Strike", "Prizesifter7c"); }
int childPowerball(int argc, char** argv) { return childGame(argc, argv, "BtnPowerBall", "Prizesifter7e"); }

// The yardstick of a screen's showing: once a window that draws a line of
// text has had its first frame (the program is up, its faces found), a plain
// Qt window with the screen's widgets (plain_window.h) from its making to
// its first frame. The screen is read from the model before the interval.
int childPlain(int argc, char** argv, ScreenId id) {
    QApplication qapp(argc, argv);
    TextWindow first;
    first.setObjectName("first");
    std::optional<ps::bench::PlainDesign> design;
    FirstFrame frame(named("first"), [&] {
        design.emplace(id);
        new FirstFrame(named("plain"), finish);
        report("t0", now());
        QWidget* plain = design->build();
        plain->show();
        first.hide();
    });
    first.show();
    return QApplication::exec();
}

int childPlainInfo(int argc, char** argv) { return childPlain(argc, argv, ScreenId::Info); }
int childPlainMenu(int argc, char** argv) { return childPlain(argc, argv, ScreenId::MainMenu); }
int childPlainLotto(int argc, char** argv) { return childPlain(argc, argv, ScreenId::Lotto); }
int childPlainStrike(int argc, char** argv) { return childPlain(argc, argv, ScreenId::Strike); }
int childPlainPowerball(int argc, char** argv) { return childPlain(argc, argv, ScreenId::Powerball); }

struct ChildMode {
    const char* name;
    int (*run)(int, char**);
};

const ChildMode childModes[] = {
    {"bare", childBare},
    {"text", childText},
    {"start", childStart},
    {"info", childInfo},
    {"menu", childMenu},
    {"lotto", childLotto},
    {"strike", childStrike},
    {"powerball", childPowerball},
    {"plain-info", childPlainInfo},
    {"plain-menu", childPlainMenu},
    {"plain-lotto", childPlainLotto},
    {"plain-strike", childPlainStrike},
    {"plain-powerball", childPlainPowerball},
};

// ---- Parent side ------------------------------------------------------------

struct Measurement {
    const char* label;
    const char* mode;
};

struct Comparison {
    const char* measured;   // mode
    const char* yardstick;  // mode
    double aim;             // at most this ratio
};

// Measurements that run in turns and are compared with one another.
struct Table {
    const char* title;
    std::vector<Measurement> measurements;
    std::vector<Comparison> comparisons;
};

const Table startUp{
    "Start-up, offscreen",
    {
        {"start screen, process start to first frame", "start"},
        {"bare window,  process start to first frame", "bare"},
        {"bare window with a line of text, the same", "text"},
    },
    {
        {"start", "text", 1.5},
    },
};

// Each showing from the click that asks for it to the window's first frame,
// against a plain Qt window with the same widgets from its making to its first frame.
const Table screens{
    "Screens, offscreen, click to first frame",
    {
        {"information screen, from the start screen's button", "info"},
        {"  plain window with its widgets", "plain-info"},
        {"main menu, from the start screen's button", "menu"},
        {"  plain window with its widgets", "plain-menu"},
        {"Lotto screen, from its picture button", "lotto"},
        {"  plain window with its widgets", "plain-lotto"},
        {"Strike screen, from its picture button", "strike"},
        {"  plain window with its widgets", "plain-strike"},
        {"Powerball screen, from its picture button", "powerball"},
        {"  plain window with its widgets", "plain-powerball"},
    },
    {
        {"info", "plain-info", 1.5},
        {"menu", "plain-menu", 1.5},
        {"lotto", "plain-lotto", 1.5},
        {"strike", "plain-strike", 1.5},
        {"powerball", "plain-powerball", 1.5},
    },
};

std::string selfPath() {
    std::vector<char> buf(4096);
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    return n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : std::string();
}

// One child run: the interval in milliseconds, or nothing when it failed.
std::optional<double> runChild(const std::string& self, const char* mode) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::string modeArg = mode;
    char* args[] = {const_cast<char*>(self.c_str()), const_cast<char*>("--child"), modeArg.data(), nullptr};

    pid_t pid = 0;
    const std::int64_t spawned = now();
    const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    char chunk[512];
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;

    std::optional<std::int64_t> t0, t1;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string line = text.substr(pos, end - pos);
        long long v = 0;
        if (std::sscanf(line.c_str(), "t0 %lld", &v) == 1) t0 = v;
        if (std::sscanf(line.c_str(), "t1 %lld", &v) == 1) t1 = v;
        pos = end + 1;
    }
    if (!t1) return std::nullopt;
    return static_cast<double>(*t1 - t0.value_or(spawned)) / 1e6;
}

// The instructions a child runs to its first frame (threads included), by
// callgrind; nothing when valgrind is not there. One run: the count hardly varies.
std::optional<long long> instructions(const std::string& self, const char* mode) {
    char log[] = "/tmp/ps_bench_callgrind_XXXXXX";
    const int fd = mkstemp(log);
    if (fd < 0) return std::nullopt;
    close(fd);
    const std::string logArg = std::string("--log-file=") + log;
    std::string modeArg = mode;
    char* args[] = {const_cast<char*>("valgrind"),
                    const_cast<char*>("--tool=callgrind"),
                    const_cast<char*>("--callgrind-out-file=/dev/null"),
                    const_cast<char*>(logArg.c_str()),
                    const_cast<char*>(self.c_str()),
                    const_cast<char*>("--child"),
                    modeArg.data(),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "valgrind", &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (rc == 0) waitpid(pid, &status, 0);
    std::optional<long long> count;
    if (rc == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        if (FILE* f = std::fopen(log, "r")) {
            char line[512];
            while (std::fgets(line, sizeof line, f)) {
                const char* at = std::strstr(line, "Collected : ");
                if (at) count = std::atoll(at + std::strlen("Collected : "));
            }
            std::fclose(f);
        }
    }
    std::remove(log);
    return count;
}

void instructionsToFirstFrame(const std::string& self) {
    const std::optional<long long> start = instructions(self, "start");
    const std::optional<long long> text = instructions(self, "text");
    if (!start || !text) {
        std::printf("Start-up instructions: valgrind not found or failed, not counted\n");
        return;
    }
    const double ratio = static_cast<double>(*start) / static_cast<double>(*text);
    std::printf("Start-up, instructions to the first frame (callgrind, every thread):\n");
    std::printf("  %-50s %12lld\n", "start screen", *start);
    std::printf("  %-50s %12lld\n", "bare window with a line of text", *text);
    std::printf("  ratio start / text: %.2f (aim: at most 1.50)%s\n", ratio, ratio <= 1.5 ? "" : "  ABOVE AIM");
}

int runTable(const std::string& self, const Table& table, const char* where, int runs) {
    const auto& measurements = table.measurements;
    std::vector<std::vector<double>> times(measurements.size());
    // One warm-up round, then the rounds that count; modes take turns so that
    // a slow spell of the machine falls on all of them alike.
    for (int round = -1; round < runs; ++round) {
        for (std::size_t m = 0; m < measurements.size(); ++m) {
            const std::optional<double> t = runChild(self, measurements[m].mode);
            if (!t) {
                std::fprintf(stderr, "ps_bench: child '%s' failed\n", measurements[m].mode);
                return 1;
            }
            if (round >= 0) times[m].push_back(*t);
        }
    }
    std::printf("%s%s, median of %d runs:\n", table.title, where, runs);
    std::vector<double> medians;
    for (std::size_t m = 0; m < measurements.size(); ++m) {
        const auto [lo, hi] = std::minmax_element(times[m].begin(), times[m].end());
        medians.push_back(ps::bench::median(times[m]));
        std::printf("  %-50s %8.2f ms  (min %.2f, max %.2f)\n", measurements[m].label, medians.back(), *lo, *hi);
    }
    auto medianOf = [&](const char* mode) {
        for (std::size_t m = 0; m < measurements.size(); ++m) {
            if (std::strcmp(measurements[m].mode, mode) == 0) return medians[m];
        }
        return 0.0;
    };
    for (const Comparison& c : table.comparisons) {
        const double ratio = medianOf(c.measured) / medianOf(c.yardstick);
        std::printf("  ratio %s / %s: %.2f (aim: at most %.2f)%s\n", c.measured, c.yardstick, ratio, c.aim,
                    ratio <= c.aim ? "" : "  ABOVE AIM");
    }
    return 0;
}

// The screens' table in a fresh folder with only the installation's draw, then
// with 1,500 draws and 100 tickets of each game; the children start there.
int runScreens(const std::string& self, int runs) {
    ps::bench::BenchFolder folder;
    if (!folder.ok()) return 1;
    int rc = runTable(self, screens, " (no draw or ticket files but draw 725)", runs);
    if (rc == 0) {
        ps::bench::BenchFolder::addDraws();
        for (const char* prefix : {"Lotto # ", "Strike # ", "P-Ball # "}) ps::bench::BenchFolder::addTickets(prefix);
        std::printf("\n");
        rc = runTable(self, screens, " (1500 draws, 3 x 100 tickets)", runs);
    }
    return rc;
}

int parent(int runs) {
    const std::string self = selfPath();
    if (self.empty()) {
        std::fprintf(stderr, "ps_bench: cannot find its own executable\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (const int rc = runTable(self, startUp, "", runs); rc != 0) return rc;
    instructionsToFirstFrame(self);
    std::printf("\n");
    return runScreens(self, runs);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        for (const ChildMode& m : childModes) {
            if (std::strcmp(argv[2], m.name) == 0) return m.run(argc, argv);
        }
        std::fprintf(stderr, "ps_bench: no child mode '%s'\n", argv[2]);
        return 2;
    }
    int runs = 21;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    }
    if (argc >= 2 && std::strcmp(argv[1], "--typing") == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return ps::bench::ticketTyping(argc, argv, runs);
    }
    const int rc = parent(runs);
    if (rc != 0) return rc;
    std::printf("\n");
    if (const int load = ps::bench::menuLoad(101); load != 0) return load;
    std::printf("\n");
    if (const int load = ps::bench::checkingLoad(101); load != 0) return load;
    std::printf("\n");
    return ps::bench::ticketTyping(argc, argv, 21);
}
