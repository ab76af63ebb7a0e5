#pragma once
// What the benchmarks share: a clock, a median, and a fresh data folder.

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/textfiles.h"

namespace ps::bench {

inline std::int64_t nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Medians of the works, run in turns so that a slow spell of the machine
// falls on all of them alike.
template <std::size_t N>
inline std::array<double, N> mediansUs(int runs, const std::array<std::function<void()>, N>& works) {
    std::array<std::vector<double>, N> t;
    for (int i = -3; i < runs; ++i) {  // a few warm-up rounds first
        for (std::size_t w = 0; w < N; ++w) {
            const std::int64_t t0 = nowNs();
            works[w]();
            if (i >= 0) t[w].push_back(static_cast<double>(nowNs() - t0) / 1000.0);
        }
    }
    std::array<double, N> out{};
    for (std::size_t w = 0; w < N; ++w) {
        std::sort(t[w].begin(), t[w].end());
        out[w] = t[w][t[w].size() / 2];
    }
    return out;
}

// A fresh data folder, current while it lives, holding what an installation
// supplies (draw 725 and "DrawNumber"); filled further on request.
class BenchFolder {
public:
    BenchFolder() : home_(std::filesystem::current_path()) {
        char tmpl[] = "/tmp/ps_bench_XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir_ = tmpl;
        std::filesystem::current_path(dir_);
        files::writeLines("DrawNumber", {"725"});
        files::writeLines("725", {"725", "X0309172230381104", "Z17033822"});
    }
    ~BenchFolder() {
        if (dir_.empty()) return;
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    bool ok() const { return !dir_.empty(); }

    // Draws 1 to 1500, each with both lines.
    static void addDraws() {
        for (int n = 1; n <= 1500; ++n) {
            files::writeLines(std::to_string(n), {std::to_string(n), "X0309172230381104", "Z17033822"});
        }
    }
    // Tickets 1 to 100 under this prefix.
    static void addTickets(const std::string& prefix) {
        for (int n = 1; n <= 100; ++n) files::writeLines(prefix + std::to_string(n), {"1", "010203040506"});
    }

private:
    std::filesystem::path home_;
    std::filesystem::path dir_;
};

}  // namespace ps::bench
