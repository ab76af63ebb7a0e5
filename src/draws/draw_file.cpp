#include "draws/draw_file.h"

#include <optional>
#include <utility>

#include "app/convert.h"
#include "app/textfiles.h"

namespace ps::draws {

namespace {

// A draw number is read as an item: blanks before it skipped. The line is
// taken whole otherwise, so that a comma in it cannot shift the lines after it.
std::string drawNumberOf(const std::string& line) {
    std::size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    return line.substr(start);
}

// Fills `draw` from the draw file of that name, as far as the file goes. The
// Lotto and Strike lines are read whole: a field may hold a comma.
void readDrawFile(const std::string& name, CurrentDraw& draw) {
    files::Reader reader;
    if (!reader.open(name)) return;
    if (auto line = reader.readLine()) {
        // A blank first line says nothing: the name it was opened by stays.
        std::string number = drawNumberOf(*line);
        if (!number.empty()) draw.drawNo = std::move(number);
    }
    draw.lottoLine = reader.readLine().value_or("");
    draw.strikeLine = reader.readLine().value_or("");
}

}  // namespace

std::string field(std::string_view line, int k) {
    if (k < 1) return {};
    const std::size_t start = 2 * static_cast<std::size_t>(k) - 1;  // position 2k, counted from 0
    if (start >= line.size()) return {};
    return std::string(line.substr(start, 2));
}

CurrentDraw readCurrentDraw() {
    CurrentDraw draw;
    files::Reader reader;
    if (!reader.open(currentDrawFile)) return draw;
    if (auto line = reader.readLine()) draw.drawNo = drawNumberOf(*line);
    if (!draw.drawNo.empty()) readDrawFile(draw.drawNo, draw);
    return draw;
}

CurrentDraw readPickedDraw(std::string_view item) {
    CurrentDraw draw;
    draw.drawNo = std::string(item);
    readDrawFile(numberText(leadingWhole(item)), draw);
    return draw;
}

files::PairWritten replaceCurrentDraw(const CurrentDraw& draw) {
    return files::writePair(draw.drawNo, {draw.drawNo, draw.lottoLine, draw.strikeLine}, currentDrawFile,
                            {draw.drawNo});
}

files::PairWritten finishCurrentDraw(const CurrentDraw& draw) {
    return files::finishPair(draw.drawNo, currentDrawFile, {draw.drawNo});
}

bool writeDrawNumber(const std::string& drawNo) { return files::writeLines(currentDrawFile, {drawNo}); }

double drawValue(std::string_view drawNo) {
    const auto strict = strictNumber(drawNo);
    return strict ? *strict : leadingValue(drawNo);
}

bool showsPowerball(std::string_view drawNo) { return drawValue(drawNo) >= games::powerball.firstDraw; }

std::vector<std::string> drawNames(int firstDraw) {
    std::vector<std::string> names;
    for (int n = firstDraw; n <= lastListedDraw; ++n) {
        std::string name = numberText(n);
        if (files::existence(name) == files::Existence::Present) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace ps::draws
