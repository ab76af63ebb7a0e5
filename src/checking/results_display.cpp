// Matching a ticket against the current draw, and showing what it won. What
// wins is decided in prizes; these steps only mark, count and show it.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/convert.h"
#include "checking/checking_screen.h"
#include "checking/prizes.h"

namespace ps {

namespace {

std::size_t ix(int k) { return static_cast<std::size_t>(k); }

prizes::Counts countsOf(const CheckingData& d) { return {d.DivCount, d.PwrBallDivCount, d.StrikeCount}; }

// Counts start again at every matching; their boxes keep the old texts until
// a count changes.
void zeroCounts(CheckingData& d) {
    d.DivCount = {};
    d.PwrBallDivCount = {};
    d.StrikeCount = {};
}

// Changes count n of a class and writes its box (`prefix` and n) at once.
template <std::size_t Size>
void addToCount(CheckingControls& c, std::array<int, Size>& counts, int n, std::string_view prefix, int by = 1) {
    counts.at(ix(n)) += by;
    c.rows.at(std::string(prefix) + numberText(n)).count->setText(numberText(counts.at(ix(n))));
}

// A matched box: its result cell shows the box's text as the box holds it.
void mark(CheckingControls& c, int box) { c.IntResult(box).setText(c.boxes(box).text()); }

// The six boxes of a Lotto or Powerball line from BoxPtr on: marks the main
// numbers and the bonus, sets MatchCount and BonusHit, moves BoxPtr past them.
void matchSixBoxes(CheckingData& d, CheckingControls& c) {
    const int first = d.BoxPtr;
    prizes::LottoLine line{};
    prizes::LottoLine drawn{};
    for (std::size_t i = 0; i < line.size(); ++i) {
        line[i] = d.TicketNums.at(ix(first) + i);
        drawn[i] = d.DrawMain.at(i + 1);
    }
    const prizes::LineMatch m = prizes::matchLine(line, drawn, d.DrawNums[7]);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int box = first + static_cast<int>(i);
        if (m.main[i] || m.bonus[i]) mark(c, box);
        if (m.bonus[i]) {
            c.IntResult(box).back = colors::blue;
            c.IntResult(box).fore = colors::white;
        }
    }
    d.MatchCount = m.matchCount;
    d.BonusHit = m.bonusHit ? 1 : 0;
    d.BoxPtr = first + static_cast<int>(line.size());
}

void clearLineHits(CheckingData& d) {
    d.MatchCount = 0;
    d.BonusHit = 0;
    d.PowerBallHit = 0;
}

}  // namespace

// ---- Matching --------------------------------------------------------------

// Lotto: any drawn number in any place of the line, and the bonus.
void CheckingScreen::NumberSortRoutine() {
    d_.BoxPtr = 1;
    zeroCounts(d_);
    for (int line = 1; line <= d_.NoOfLines; ++line) {
        clearLineHits(d_);
        matchSixBoxes(d_, *c_);
        DivisionResults();
    }
}

// Each line's Powerball is tested before its numbers, so that it shows even
// on a line that wins nothing.
void PowerballScreen::NumberSortRoutine() {
    CheckingControls& c = *c_;
    const int lines = d_.NoOfLines;
    if (d_.SamePowerBall == 1) {
        // Reached from the single entry every box holds the number already:
        // nothing changes here, so no entry scan starts.
        const std::string& single = c.TxtPwrBallNumber(1).text();
        for (int line = 1; line <= lines; ++line) {
            if (c.TxtPowerBall(line).text() != single) c.TxtPowerBall(line).setText(single);
        }
    } else {
        c.boxes(rules_.game.perLine * lines + 1).setVisible(false);
    }
    for (int line = 1; line <= lines; ++line) {
        d_.PowerBallNums.at(ix(line)) = static_cast<int>(leadingWhole(c.TxtPowerBall(line).text()));
    }

    d_.BoxPtr = 1;
    zeroCounts(d_);
    for (int line = 1; line <= lines; ++line) {
        clearLineHits(d_);
        if (prizes::powerballHit(d_.PowerBallNums.at(ix(line)), d_.DrawNums[8])) {
            TextBox& cell = c.TxtPwrBall(line);
            cell.setText(c.TxtPowerBall(line).text());
            cell.back = colors::green;
            cell.fore = colors::white;
            d_.PowerBallHit = 1;
        }
        matchSixBoxes(d_, c);
        DivisionResults();
    }
}

// Strike: a hit is a number in the place where it was drawn. The line's prize
// is decided here.
void StrikeScreen::NumberSortRoutine() {
    CheckingControls& c = *c_;
    const prizes::StrikeLine drawn{d_.DrawNums[1], d_.DrawNums[2], d_.DrawNums[3], d_.DrawNums[4]};
    d_.BoxPtr = 1;
    zeroCounts(d_);
    for (int line = 1; line <= d_.NoOfLines; ++line) {
        const int first = d_.BoxPtr;
        prizes::StrikeLine numbers{};
        for (std::size_t j = 0; j < numbers.size(); ++j) numbers[j] = d_.TicketNums.at(ix(first) + j);
        const prizes::StrikeMatch m = prizes::matchStrike(numbers, drawn);
        for (std::size_t j = 0; j < numbers.size(); ++j) {
            if (m.hit[j]) mark(c, first + static_cast<int>(j));
        }
        d_.MatchCount = m.hits;
        d_.BoxPtr = first + static_cast<int>(numbers.size());
        if (m.hits > 0) addToCount(c, d_.StrikeCount, m.hits, "TxtStrike");
    }
    for (int k = 1; k <= rules_.game.maxBox(); ++k) c.IntResult(k).font.size = 12;
}

// The line just matched: one prize division at most, and with its Powerball
// the Powerball division of the same number.
void CheckingScreen::DivisionResults() {
    CheckingControls& c = *c_;
    const prizes::LineClass line = prizes::classify(d_.MatchCount, d_.BonusHit == 1, d_.PowerBallHit == 1);
    if (line.division == prizes::Division::None) return;
    if (line.movedUp) {
        // Five and the bonus count in Division 3 first, then move up.
        addToCount(c, d_.DivCount, 3, "TxtDivision");
        addToCount(c, d_.DivCount, 3, "TxtDivision", -1);
    }
    addToCount(c, d_.DivCount, prizes::rank(line.division), "TxtDivision");
    if (line.powerballDivision != prizes::Division::None) {
        addToCount(c, d_.PwrBallDivCount, prizes::rank(line.powerballDivision), "TxtDivPwrBall");
    }
}

// ---- Results display -------------------------------------------------------

void CheckingScreen::CmdShowResults_Click() {
    CheckingControls& c = *c_;
    for (Control* ctl : std::initializer_list<Control*>{c.LblSaved, c.BtnCheckNewTicket, c.BtnCancel,
                                                        c.BtnSaveTicket, c.CmdShowResults}) {
        ctl->setVisible(false);
    }
    hideEntrySide();
    lockParkingBoxes();
    for (Control* p : std::initializer_list<Control*>{c.ImgMoney, c.ImgCoins, c.Image3, c.Image4}) {
        p->setVisible(true);
    }
    c.Image1->setVisible(false);
    c.Image2->setVisible(false);

    const Game game = rules_.game.id;
    const prizes::Counts counts = countsOf(d_);
    c.LblYouveWon->caption = prizes::verdict(game, counts);
    if (!prizes::won(game, counts)) {
        showTicketAgain();
        for (Control* p : std::initializer_list<Control*>{c.ImgMoney, c.ImgCoins, c.Image1, c.Image2, c.Image3,
                                                          c.Image4}) {
            p->setVisible(false);
        }
    }
    c.LblYouveWon->setVisible(true);

    for (const prizes::PrizeRow& row : prizes::placeRows(game, counts)) {
        PrizeRow& shown = c.rows.at(row.countBox);
        shown.count->top = row.top;
        shown.label->top = row.top;
        shown.label->caption = row.caption;
        shown.count->setVisible(true);
        shown.label->setVisible(true);
    }
    c.BtnRestart->setFocus();
}

// Lotto: the ticket, its parking box and the two after it, the end cover box
// and the line letters.
void CheckingScreen::hideEntrySide() {
    CheckingControls& c = *c_;
    for (int k = 1; k <= rules_.game.perLine * d_.NoOfLines + 3; ++k) c.boxes(k).setVisible(false);
    c.boxes(coverBox(rules_.game.id)).setVisible(false);
    for (int k = 1; k <= rules_.game.maxLines; ++k) c.TextATxt(k).setVisible(false);
}

// The end cover box stays: after the last line it lies in sight below the grid.
void StrikeScreen::hideEntrySide() {
    CheckingControls& c = *c_;
    for (int k = 1; k <= rules_.game.maxBox(); ++k) c.boxes(k).setVisible(false);
    for (int k = 1; k <= rules_.game.maxLines; ++k) c.TextATxt(k).setVisible(false);
    for (int k = 1; k <= 4; ++k) c.Txt1ST(k).setVisible(false);
}

void PowerballScreen::hideEntrySide() {
    CheckingScreen::hideEntrySide();
    for (int line = 1; line <= d_.NoOfLines; ++line) c_->TxtPowerBall(line).setVisible(false);
    c_->LblPwrBall1(0).setVisible(false);
}

// The ticket's boxes as they were typed or opened, flat on the panel, with
// their line letters.
void CheckingScreen::showTicketAgain() {
    CheckingControls& c = *c_;
    for (int k = 1; k <= rules_.game.perLine * d_.NoOfLines; ++k) {
        TextBox& box = c.boxes(k);
        box.back = colors::lightYellow;
        box.border = Border::None;
        box.setVisible(true);
    }
    for (int line = 1; line <= d_.NoOfLines; ++line) c.TextATxt(line).setVisible(true);
}

// The Powerball column comes back with the colours the ticket left it.
void PowerballScreen::showTicketAgain() {
    CheckingScreen::showTicketAgain();
    for (int line = 1; line <= d_.NoOfLines; ++line) c_->TxtPowerBall(line).setVisible(true);
    c_->LblPwrBall1(0).setVisible(true);
}

}  // namespace ps
