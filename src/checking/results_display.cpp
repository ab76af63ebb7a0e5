// Matching a ticket against the current draw, and showing what it won. What
// wins is decided in prizes; these steps only mark, count and show it.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/convert.h"
#include "checking/checking_screen.h"
#include "checking/prizes.h"

namespace ps {

namespace {

std::size_t ix(int k) { return static_cast<std::size_t>(k); }

prizes::Counts countsOf(const CheckingData& d) { return {d.DivCount, d.PwrBallDivCount, d.StrikeCount}; }

void takeCounts(CheckingData& d, const prizes::Counts& counts) {
    d.DivCount = counts.div;
    d.PwrBallDivCount = counts.pwrBallDiv;
    d.StrikeCount = counts.strike;
}

// What a marked cell's colours say, for a screen reader.
constexpr const char* matchedText = "matched";
constexpr const char* matchedBonusText = "matched the bonus number";
constexpr const char* matchedPowerballText = "matched the Powerball number";

// A matched box: its result cell shows the box's text as the box holds it.
void mark(CheckingControls& c, int box) {
    TextBox& cell = c.IntResult(box);
    cell.setText(c.boxes(box).text());
    cell.accessible.description = matchedText;
}

// The ticket's lines from TicketNums.
template <std::size_t PerLine>
std::vector<std::array<int, PerLine>> ticketLines(const CheckingData& d) {
    std::vector<std::array<int, PerLine>> lines(ix(d.NoOfLines));
    for (std::size_t l = 0; l < lines.size(); ++l) {
        for (std::size_t i = 0; i < PerLine; ++i) lines[l][i] = d.TicketNums.at(PerLine * l + i + 1);
    }
    return lines;
}

}  // namespace

// ---- Matching --------------------------------------------------------------

// Every count box receives its count's text at every change.
prizes::TicketSteps CheckingScreen::matchingSteps() {
    prizes::TicketSteps steps;
    steps.countChanged = [this](CountKind kind, int number, int count) {
        for (const PrizeClass& prize : rules_.game.prizeClasses) {
            if (prize.kind == kind && prize.number == number) {
                c_->rows.at(std::string(prize.countBox)).count->setText(numberText(count));
            }
        }
    };
    // Lotto and Powerball: each line's Powerball is painted before its
    // numbers, so that it shows even on a line that wins nothing; the main
    // numbers and the bonus are marked, the bonus white on blue.
    steps.lottoLine = [this](std::size_t line, const prizes::LineMatch& m, bool powerballHit) {
        CheckingControls& c = *c_;
        const int first = d_.BoxPtr;
        const int l = static_cast<int>(line) + 1;
        d_.MatchCount = 0;
        d_.BonusHit = 0;
        d_.PowerBallHit = 0;
        if (powerballHit) {
            TextBox& cell = c.TxtPwrBall(l);
            cell.setText(c.TxtPowerBall(l).text());
            cell.back = colors::green;
            cell.fore = colors::white;
            cell.accessible.description = matchedPowerballText;
            d_.PowerBallHit = 1;
        }
        for (std::size_t i = 0; i < m.main.size(); ++i) {
            const int box = first + static_cast<int>(i);
            if (m.main[i] || m.bonus[i]) mark(c, box);
            if (m.bonus[i]) {
                c.IntResult(box).back = colors::blue;
                c.IntResult(box).fore = colors::white;
                c.IntResult(box).accessible.description = matchedBonusText;
            }
        }
        d_.MatchCount = m.matchCount;
        d_.BonusHit = m.bonusHit ? 1 : 0;
        d_.BoxPtr = first + static_cast<int>(m.main.size());
    };
    // Strike: a hit is a number in the place where it was drawn.
    steps.strikeLine = [this](std::size_t, const prizes::StrikeMatch& m) {
        const int first = d_.BoxPtr;
        for (std::size_t j = 0; j < m.hit.size(); ++j) {
            if (m.hit[j]) mark(*c_, first + static_cast<int>(j));
        }
        d_.MatchCount = m.hits;
        d_.BoxPtr = first + static_cast<int>(m.hit.size());
    };
    return steps;
}

prizes::LottoDraw CheckingScreen::matchedDraw() const {
    prizes::LottoDraw draw;
    for (std::size_t k = 0; k < draw.main.size(); ++k) draw.main[k] = d_.DrawMain.at(k + 1);
    draw.bonus = d_.DrawNums[7];
    draw.powerball = d_.DrawNums[8];
    return draw;
}

// Lotto: any drawn number in any place of the line, and the bonus.
void CheckingScreen::NumberSortRoutine() {
    d_.BoxPtr = 1;
    takeCounts(d_, prizes::countLotto(ticketLines<6>(d_), matchedDraw(), matchingSteps()));
}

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
    const std::span<const int> powerballs(d_.PowerBallNums.data() + 1, ix(lines));
    takeCounts(d_, prizes::countPowerball(ticketLines<6>(d_), powerballs, matchedDraw(), matchingSteps()));
}

// Strike: the line's prize is decided by its hits.
void StrikeScreen::NumberSortRoutine() {
    const prizes::StrikeLine drawn{d_.DrawNums[1], d_.DrawNums[2], d_.DrawNums[3], d_.DrawNums[4]};
    d_.BoxPtr = 1;
    takeCounts(d_, prizes::countStrike(ticketLines<4>(d_), drawn, matchingSteps()));
    for (int k = 1; k <= rules_.game.maxBox(); ++k) c_->IntResult(k).font.size = 12;
}

// ---- Results display -------------------------------------------------------

void CheckingScreen::CmdShowResults_Click() {
    CheckingControls& c = *c_;
    for (Control* ctl : std::initializer_list<Control*>{c.LblSaved, c.BtnCheckNewTicket, c.BtnCancel, c.BtnSaveTicket,
                                                        c.CmdShowResults}) {
        ctl->setVisible(false);
    }
    hideEntrySide();
    lockBoxesOutsideTicket();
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
        for (Control* p :
             std::initializer_list<Control*>{c.ImgMoney, c.ImgCoins, c.Image1, c.Image2, c.Image3, c.Image4}) {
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
