// A checking screen's load step probes the names of its game's draws (from its
// first draw to 1500) and twice the names of its 100 tickets (the saved-ticket
// list and List2). Timed in-process, headless, with 1,500 draws and 100
// tickets of each game present and with none, against bare stat() calls of
// the same names in the same folder. The design alone is timed too, so that
// the load step's own share shows.

#include "bench/checking_load.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/textfiles.h"
#include "bench/bench_support.h"
#include "checking/checking_layout.h"
#include "checking/checking_screen.h"

namespace ps::bench {

namespace {

// The rules are held by reference to the program's own lottoRules, strikeRules and powerballRules.
struct Game {
    const char* label;
    ScreenId id;
    const GameRules& rules;
};

// The order here fixes both the order of the printed lines and the indexes of the none and all
// rows in checkingLoad.
const Game games[] = {
    {"Lotto", ScreenId::Lotto, lottoRules},
    {"Strike", ScreenId::Strike, strikeRules},
    {"Powerball", ScreenId::Powerball, powerballRules},
};

// Gives every draw name from the game's firstDraw to 1500, then the 100 ticket names twice. With a
// firstDraw of 1 that makes 1500 + 200 = 1700 names.
std::vector<std::string> probedNames(const GameRules& rules) {
    std::vector<std::string> names;
    for (int n = rules.game.firstDraw; n <= 1500; ++n) names.push_back(std::to_string(n));
    for (int list = 0; list < 2; ++list) {
        for (int n = 1; n <= 100; ++n) names.push_back(std::string(rules.game.ticketPrefix) + std::to_string(n));
    }
    return names;
}

// All times are medians in microseconds from mediansUs. The probes field holds the number of names
// that are stat'ed.
struct Row {
    double show = 0, design = 0, stats = 0;
    std::size_t probes = 0;
};

Row measure(const Game& g, int runs) {
    const std::vector<std::string> names = probedNames(g.rules);
    ScriptedDialogs dialogs;
    App app(dialogs);
    Screen& screen = app.screen(g.id);
    Row row;
    row.probes = names.size();
    // The volatile sum keeps the stat loop from being optimized away.
    volatile int found = 0;
    // The first work shows, closes and collects the screen, so it covers the design and the load
    // step. The second builds the same form with no App, which is the design alone. The third
    // stat's every probed name.
    const auto [show, design, stats] = mediansUs<3>(runs, {
                                                              [&] {
                                                                  app.show(screen);
                                                                  app.close(screen);
                                                                  app.collect();
                                                              },
                                                              [&] {
                                                                  Form f(g.rules.formName);
                                                                  CheckingControls c;
                                                                  buildCheckingScreen(f, g.rules, c);
                                                              },
                                                              [&] {
                                                                  struct stat st {};
                                                                  for (const std::string& n : names)
                                                                      found = found + (::stat(n.c_str(), &st) == 0);
                                                              },
                                                          });
    row.show = show;
    row.design = design;
    row.stats = stats;
    return row;
}

void print(const char* folder, const Game& g, const Row& r) {
    // Only the full showing's ratio is checked against the aim; the ratio without the design is
    // printed alone. For example, show 300, design 100 and stats 100 give a ratio of 3.00, which
    // is ABOVE AIM, and 2.00 without the design.
    const double ratio = r.show / r.stats;
    const double loadRatio = (r.show - r.design) / r.stats;
    std::printf(
        "  %-28s %-9s %8.1f us (design %7.1f), %zu stat calls %8.1f us, ratio %.2f, without the design "
        "%.2f (aim: at most 2.00)%s\n",
        folder, g.label, r.show, r.design, r.probes, r.stats, ratio, loadRatio, ratio <= 2.0 ? "" : "  ABOVE AIM");
}

}  // namespace

// The empty folder is measured first, then the same folder once it is filled. The folder's scope
// ends before anything is printed, so the working folder is restored and the files are removed
// first. The function returns 1 only when no folder could be made.
int checkingLoad(int runs) {
    Row none[std::size(games)];
    Row all[std::size(games)];
    {
        BenchFolder folder;
        if (!folder.ok()) return 1;
        for (std::size_t i = 0; i < std::size(games); ++i) none[i] = measure(games[i], runs);
        BenchFolder::addDraws();
        for (const Game& g : games) BenchFolder::addTickets(std::string(g.rules.game.ticketPrefix));
        for (std::size_t i = 0; i < std::size(games); ++i) all[i] = measure(games[i], runs);
    }

    std::printf("Checking screens' showing (design and load step), median of %d runs:\n", runs);
    for (std::size_t i = 0; i < std::size(games); ++i) print("no draw or ticket files", games[i], none[i]);
    for (std::size_t i = 0; i < std::size(games); ++i) print("1500 draws, 3 x 100 tickets", games[i], all[i]);
    return 0;
}

}  // namespace ps::bench
