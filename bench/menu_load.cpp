// The main menu's load step probes 1,600 names (draws 1..1500, Lotto tickets
// 1..100). Timed in-process, headless, with every file present and with none,
// against 1,600 bare stat() calls of the same names in the same folder.

#include "bench/menu_load.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/textfiles.h"
#include "bench/bench_support.h"
#include "draws/main_menu.h"

namespace ps::bench {

namespace {

std::vector<std::string> probedNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= 1500; ++n) names.push_back(std::to_string(n));
    for (int n = 1; n <= 100; ++n) names.push_back("Lotto # " + std::to_string(n));
    return names;
}

struct Row {
    double menu = 0, stats = 0;
};

Row measure(int runs) {
    const std::vector<std::string> names = probedNames();
    ScriptedDialogs dialogs;
    App app(dialogs);
    MainMenu& menu = app.screen<MainMenu>();
    Row row;
    volatile int found = 0;
    const std::function<void()> showMenu = [&] {
        app.show(menu);
        app.close(menu);
        app.collect();
    };
    const std::function<void()> probe = [&] {
        struct stat st {};
        for (const std::string& n : names) found = found + (::stat(n.c_str(), &st) == 0);
    };
    // In turns, so that a slow spell of the machine falls on both alike.
    const auto [menuUs, statsUs] = mediansUs<2>(runs, {showMenu, probe});
    row.menu = menuUs;
    row.stats = statsUs;
    return row;
}

}  // namespace

int menuLoad(int runs) {
    Row none, all;
    {
        BenchFolder folder;
        if (!folder.ok()) return 1;
        none = measure(runs);
        BenchFolder::addDraws();
        BenchFolder::addTickets("Lotto # ");
        all = measure(runs);
    }

    std::printf("Main menu load step (1,600 name probes), median of %d runs:\n", runs);
    auto line = [](const char* label, const Row& r) {
        const double ratio = r.menu / r.stats;
        std::printf("  %-26s %8.1f us, 1,600 stat calls %8.1f us, ratio %.2f (aim: at most 2.00)%s\n", label, r.menu,
                    r.stats, ratio, ratio <= 2.0 ? "" : "  ABOVE AIM");
    };
    line("no draw or ticket files", none);
    line("1500 draws, 100 tickets", all);
    return 0;
}

}  // namespace ps::bench
