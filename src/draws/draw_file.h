#pragma once
// The draw files (one per draw, named by its draw number: the number, the Lotto
// line, the Strike line) and the current-draw file "DrawNumber".

#include <string>
#include <string_view>
#include <vector>

#include "app/games.h"
#include "app/textfiles.h"

namespace ps {

namespace draws {

inline constexpr const char* currentDrawFile = "DrawNumber";

// The draw lists know only draws named by the plain number text of 1..1500;
// each game lists from its first draw on.
inline constexpr int lastListedDraw = 1500;

struct CurrentDraw {
    std::string drawNo;      // as written, e.g. "725"; empty when there is no current draw
    std::string lottoLine;   // "X" and eight fields, or empty
    std::string strikeLine;  // "Z" and four fields, or empty
    friend bool operator==(const CurrentDraw&, const CurrentDraw&) = default;
};

// Field k (from 1) of a Lotto or Strike line: the characters at positions 2k
// and 2k+1, counting the first as 1. A short line gives fewer or none.
std::string field(std::string_view line, int k);

// The current draw as a screen's load step reads it: the draw named in
// "DrawNumber", from the file of exactly that name. Nothing here fails: a
// missing "DrawNumber" gives no current draw, a missing draw file the number
// alone, a short one the lines it has.
CurrentDraw readCurrentDraw();

// The draw picked in a draw list: the file named by the number text of the
// item's leading value. `drawNo` is the item until the file's line 1 replaces it.
CurrentDraw readPickedDraw(std::string_view item);

// Makes the draw current and stores it: its draw file, then "DrawNumber", each
// replaced whole. The draw file goes first so that "DrawNumber" never names a
// draw that was not stored. All or nothing (files::writePair): when
// "DrawNumber" cannot follow the draw file, the draw file is put back as it
// was, byte for byte (removed when it is new). FirstOnly when that failed too:
// the draw file holds the new draw and "DrawNumber" still names the old one.
files::PairWritten replaceCurrentDraw(const CurrentDraw& draw);

// Goes on with a replaceCurrentDraw that gave FirstOnly, the draw file still
// holding `draw`: "DrawNumber" alone is written now. Both, or FirstOnly again.
files::PairWritten finishCurrentDraw(const CurrentDraw& draw);

// Rewrites "DrawNumber" alone (a pick in a draw list). False when it failed.
bool writeDrawNumber(const std::string& drawNo);

// A draw number's value where it is compared with a game's first draw: its
// strict number; a draw number that is no plain number counts by its leading
// value.
double drawValue(std::string_view drawNo);

// True when the Powerball number of this draw is to be shown: its value is the
// first Powerball draw or more.
bool showsPowerball(std::string_view drawNo);

// In ascending order, the number texts of firstDraw..1500 that name an
// existing file: probed name by name, no folder listing. A name whose probe
// could not tell is left out, as an unreadable draw would give nothing.
std::vector<std::string> drawNames(int firstDraw);

}  // namespace draws
}  // namespace ps
