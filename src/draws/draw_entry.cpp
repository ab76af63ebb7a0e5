// Entering a draw's winning numbers on the main menu: the draw-number prompt,
// the overwrite check, and the Lotto and Strike entries with their question.

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "app/convert.h"
#include "app/textfiles.h"
#include "draws/draw_pick.h"
#include "draws/main_menu.h"

namespace ps {

namespace {

using draws::drawNumberTitle;

// The draw-number prompt accepts up to this draw.
constexpr int lastAcceptedDraw = 1768;

const char* const questionCaption = "Are these numbers correct?";
const char* const drawNotSaved = "The Draw could not be saved";

// What differs between the two draw entries.
struct DrawEntryTable {
    std::string draws::CurrentDraw::*line;  // this game's line
    char marker;                            // first character of a held line
    int lowest;                             // lowest draw number accepted
    const char* lowMessage;                 // refusal below it, tested first; nullptr: none
    const char* overwriteQuestion;
    int questionTop;
    int lastBox;  // the box after it parks the cursor
};

const DrawEntryTable& table(Game game) {
    static const DrawEntryTable lotto{&draws::CurrentDraw::lottoLine,
                                      'X',
                                      games::lotto.firstDraw,
                                      nullptr,
                                      "Numbers already exist for this Draw    OverWrite?  Yes/No",
                                      5520,
                                      8};
    static const DrawEntryTable strike{&draws::CurrentDraw::strikeLine,
                                       'Z',
                                       games::strike.firstDraw,
                                       "Lotto Strike begins at Draw # 293",
                                       "Numbers already exist for this Draw    OverWrite? Yes/No",
                                       4800,
                                       4};
    return game == Game::Lotto ? lotto : strike;
}

Game otherGame(Game game) { return game == Game::Lotto ? Game::Strike : Game::Lotto; }

// A draw is stored under the plain number text of its number, the only name
// the draw lists and the overwrite check can find again. Blanks around it,
// leading zeros, a sign or a zero fraction are dropped; any other text (725abc,
// 725/1, 725.5) is no draw number at all.
std::optional<std::string> plainDrawNumber(const std::string& answer) {
    const auto n = strictNumber(answer);
    if (!n || *n != std::floor(*n) || *n < 1 || *n > lastAcceptedDraw) return std::nullopt;
    return numberText(static_cast<long>(*n));
}

// The number field of a complete box.
std::string numberField(const TextBox& box) { return box.text().substr(0, 2); }

}  // namespace

void MainMenu::BtnEnterLottoDrawNumbers_Click() { StartDrawEntry(Game::Lotto); }

void MainMenu::BtnEnterStrikeNumbers_Click() { StartDrawEntry(Game::Strike); }

ControlArray<TextBox>& MainMenu::EntryBoxes(Game game) {
    return game == Game::Lotto ? TxtDrawnNumbers : TxtStrikeNumbers;
}

bool MainMenu::Held(Game game) const {
    const DrawEntryTable& t = table(game);
    const std::string& line = draw_.*t.line;
    return !line.empty() && line[0] == t.marker;
}

void MainMenu::StartDrawEntry(Game game) {
    // Entering this game's numbers again starts a new draw: the other game's
    // line of the previous draw is not carried into it.
    if (Held(game)) {
        draw_ = {};
        TxtDrawBox->setText("");
        for (int k = 1; k <= 8; ++k) TxtDrawnNumbers2(k).setText("");
        for (int k = 1; k <= 4; ++k) TxtStrikeNumbers2(k).setText("");
    }
    entryDrawNo_.clear();
    drawFileOnly_.reset();
    BtnEnterLottoDrawNumbers->setVisible(false);
    BtnEnterStrikeNumbers->setVisible(false);
    BtnCheckTickets->setVisible(false);
    if (!AskDrawNumber(game)) return AbandonDrawEntry();

    // With the other game's line held, the entry completes the current draw and
    // needs no question. The held line belongs to the current draw alone: for
    // any other draw the check runs, and the draw's own record is taken up.
    const bool othersHeld = Held(otherGame(game));
    if (!othersHeld || plainDrawNumber(draw_.drawNo) != entryDrawNo_) {
        ListClear();
        FileExists2();
        FileExists3();
        if (drawExists_ == files::Existence::Unknown) {
            // Whether the draw is stored could not be told: rather than
            // replace a stored draw unasked, it is not entered.
            dialogs().message(drawNotSaved, drawNumberTitle, MsgStyle::OkExclamation);
            return AbandonDrawEntry();
        }
        if (drawExists_ == files::Existence::Present && !OverwriteConfirmed(game)) return AbandonDrawEntry();
        if (othersHeld) {
            draw_ = draws::readPickedDraw(entryDrawNo_);
            draw_.drawNo = entryDrawNo_;
            ShowCurrentDraw();
        }
    }
    clearedDraw_ = entryDrawNo_;
    SetUpDrawEntry(game);
}

void MainMenu::DrawNumber() { entryDrawNo_ = dialogs().input("Enter the Draw Number", drawNumberTitle); }

bool MainMenu::AskDrawNumber(Game game) {
    const DrawEntryTable& t = table(game);
    for (;;) {
        DrawNumber();
        if (entryDrawNo_.empty()) return false;
        if (t.lowMessage && leadingValue(entryDrawNo_) < t.lowest) {
            dialogs().message(t.lowMessage, drawNumberTitle, MsgStyle::OkExclamation);
            continue;
        }
        // A character beyond Latin-1 makes no draw number, whatever stands before it.
        const bool holdable = entryDrawNo_.find(beyondLatin1) == std::string::npos;
        if (auto plain = holdable ? plainDrawNumber(entryDrawNo_) : std::nullopt) {
            entryDrawNo_ = std::move(*plain);
            return true;
        }
        dialogs().message("You Must enter the Ticket Draw Number", drawNumberTitle, MsgStyle::OkExclamation);
    }
}

// Probes the entered name itself, so that every accepted draw is found, also
// those above the last one that the draw list shows.
void MainMenu::FileExists3() { drawExists_ = files::existence(entryDrawNo_); }

bool MainMenu::OverwriteConfirmed(Game game) {
    return dialogs().message(table(game).overwriteQuestion, "DRAW ALERT", MsgStyle::YesNoExclamation) == Answer::Yes;
}

void MainMenu::AbandonDrawEntry() {
    BtnEnterLottoDrawNumbers->setVisible(true);
    BtnEnterStrikeNumbers->setVisible(true);
    BtnCheckTickets->setVisible(true);
    BtnEnterLottoDrawNumbers->setFocus();
}

void MainMenu::SetUpDrawEntry(Game game) {
    const DrawEntryTable& t = table(game);
    entering_ = game;
    TxtDrawBox->setText(entryDrawNo_);
    if (game == Game::Lotto) {
        for (Label* l : {LblDrawnOrder, LblBonusNumber, LblPwrBall}) l->setVisible(true);
    } else {
        LblDrawnOrder2->setVisible(true);
    }
    ControlArray<TextBox>& boxes = EntryBoxes(game);
    for (const auto& [k, b] : boxes.items()) {
        b->locked = true;
        if (k <= t.lastBox) b->setVisible(true);
    }
    TextBox& first = boxes(1);
    first.locked = false;
    first.setText(" ");
    first.setFocus();
}

void MainMenu::SetUpScans() {
    lottoScan_.emplace(dialogs(), EntryRules{40, rangeWarning40, LineTest::Repeat, false, false});
    lottoScan_->lastBox = [] { return 8; };
    lottoScan_->boxesExamined = [] { return 9; };
    lottoScan_->passStart = [this] { LblCorrectNumbers->setVisible(false); };
    // The Powerball number may equal the bonus or a main number.
    lottoScan_->lineTested = [](int k) { return k != 1 && k != 8; };
    lottoScan_->recolour = [this](TextBox& box, int) {
        box.back = colors::white;
        TxtDrawnNumbers(8).back = colors::green;
    };
    // A warned bonus box stays white until a box is next typed to its end; the
    // passes that re-advance after an emptying leave it so.
    lottoScan_->beforeAdvance = [this](int) {
        if (boxCompleted_) TxtDrawnNumbers(7).back = colors::blue;
    };
    lottoScan_->completed = [this](int) { return DrawEntryCompleted(Game::Lotto); };

    strikeScan_.emplace(dialogs(), EntryRules{40, rangeWarning40, LineTest::Repeat, false, false});
    strikeScan_->lastBox = [] { return 4; };
    strikeScan_->boxesExamined = [] { return 5; };
    strikeScan_->passStart = [this] {
        for (int k = 1; k <= 4; ++k) TxtStrikeNumbers(k).back = colors::white;
    };
    strikeScan_->completed = [this](int) { return DrawEntryCompleted(Game::Strike); };
}

void MainMenu::TxtDrawnNumbers_Change(int index) {
    boxCompleted_ = isComplete(TxtDrawnNumbers(index));
    lottoScan_->pass(TxtDrawnNumbers);
}

void MainMenu::TxtStrikeNumbers_Change() { strikeScan_->pass(TxtStrikeNumbers); }

bool MainMenu::DrawEntryCompleted(Game game) {
    const DrawEntryTable& t = table(game);
    ControlArray<TextBox>& boxes = EntryBoxes(game);
    // Keystrokes in the parking box would step back into the entry under the
    // question, or run on into the spare boxes: it takes none.
    boxes(t.lastBox + 1).locked = true;
    // A box emptied by stepping back is typed again before the question.
    for (int k = 1; k <= t.lastBox; ++k) {
        if (!isComplete(boxes(k))) {
            boxes(k).locked = false;
            boxes(k).setFocus();
            return true;
        }
    }
    if (game == Game::Lotto) {
        NumberSortRoutine();
    } else {
        LblDrawnOrder2->setVisible(false);
    }
    LblCorrectNumbers->top = t.questionTop;
    LblCorrectNumbers->caption = questionCaption;
    LblCorrectNumbers->setVisible(true);
    sortSwapped_ = false;
    Button& yes = game == Game::Lotto ? *BtnYes : *BtnYes2;
    Button& no = game == Game::Lotto ? *BtnNo : *BtnNo2;
    yes.setVisible(true);
    no.setVisible(true);
    yes.setFocus();
    return true;
}

// The six main numbers in the order of their texts: numeric order for numbers
// typed with two digits.
void MainMenu::NumberSortRoutine() {
    for (int i = 1; i <= 6; ++i) TxtDrawnNumeric(i).setText(TxtDrawnNumbers(i).text());
    for (int a = 1; a <= 5; ++a) {
        for (int b = a + 1; b <= 6; ++b) {
            if (TxtDrawnNumeric(a).text() > TxtDrawnNumeric(b).text()) {
                std::string first = TxtDrawnNumeric(a).text();
                TxtDrawnNumeric(a).setText(TxtDrawnNumeric(b).text());
                TxtDrawnNumeric(b).setText(std::move(first));
                sortSwapped_ = true;
            }
        }
    }
    if (sortSwapped_) {
        LblNumericOrder->setVisible(true);
        for (int i = 1; i <= 6; ++i) TxtDrawnNumeric(i).setVisible(true);
    }
}

void MainMenu::ConfirmDrawNumbers(Game game) {
    const DrawEntryTable& t = table(game);
    ControlArray<TextBox>& boxes = EntryBoxes(game);
    for (int k = 1; k <= t.lastBox; ++k) {
        if (!isComplete(boxes(k))) return;
    }
    std::string line(1, t.marker);
    if (game == Game::Lotto) {
        for (int i = 1; i <= 6; ++i) line += numberField(TxtDrawnNumeric(i));
        line += numberField(boxes(7)) + numberField(boxes(8));
    } else {
        for (int k = 1; k <= 4; ++k) line += numberField(boxes(k));
    }

    // A draw picked during the entry is a stored one: replacing it is asked first.
    if (entryDrawNo_ != clearedDraw_) {
        const files::Existence stored = files::existence(entryDrawNo_);
        if (stored == files::Existence::Unknown) {
            dialogs().message(drawNotSaved, drawNumberTitle, MsgStyle::OkExclamation);
            return;
        }
        if (stored == files::Existence::Present) {
            if (!OverwriteConfirmed(game)) return;
            clearedDraw_ = entryDrawNo_;
        }
    }
    draws::CurrentDraw saved = draw_;
    saved.drawNo = entryDrawNo_;
    saved.*t.line = line;
    // After a save that stored the draw file alone, that file already holds
    // these very lines: only "DrawNumber" is left, and a failure leaves the draw saved.
    const files::PairWritten written =
        saved == drawFileOnly_ ? draws::finishCurrentDraw(saved) : draws::replaceCurrentDraw(saved);
    switch (written) {
        case files::PairWritten::Both: break;
        case files::PairWritten::Neither:
            dialogs().message(drawNotSaved, drawNumberTitle, MsgStyle::OkExclamation);
            return;
        case files::PairWritten::FirstOnly:
            // The question stays, so that Yes can try again.
            drawFileOnly_ = saved;
            dialogs().message("The Draw was saved, but the Draw Number could not be saved", drawNumberTitle,
                              MsgStyle::OkExclamation);
            return;
    }
    drawFileOnly_.reset();

    PutAwayDrawEntry(game);
    entering_.reset();
    draw_ = std::move(saved);
    if (game == Game::Lotto) {
        ShowLottoNumbers();
    } else {
        ShowStrikeNumbers();
    }
    ListClear();
    FileExists2();
}

void MainMenu::EmptyEntryBoxes(Game game) {
    // One after the other: each change runs a pass over the boxes still typed.
    for (int k = 1; k <= table(game).lastBox; ++k) EntryBoxes(game)(k).setText(" ");
}

void MainMenu::PutAwayDrawEntry(Game game) {
    EmptyEntryBoxes(game);
    for (int k = 1; k <= table(game).lastBox; ++k) EntryBoxes(game)(k).setVisible(false);
    if (game == Game::Lotto) {
        for (Control* c : std::initializer_list<Control*>{LblDrawnOrder, LblBonusNumber, LblPwrBall, LblCorrectNumbers,
                                                          BtnYes, BtnNo, LblNumericOrder}) {
            c->setVisible(false);
        }
        for (int i = 1; i <= 6; ++i) TxtDrawnNumeric(i).setVisible(false);  // their texts stay
    } else {
        for (Control* c : std::initializer_list<Control*>{LblCorrectNumbers, BtnYes2, BtnNo2}) c->setVisible(false);
    }
    BtnCheckTickets->setVisible(true);
    BtnEnterStrikeNumbers->setVisible(true);
    BtnEnterLottoDrawNumbers->setVisible(true);
}

void MainMenu::RejectDrawNumbers(Game game) {
    EmptyEntryBoxes(game);
    if (game == Game::Lotto) {
        for (int i = 1; i <= 6; ++i) {
            TxtDrawnNumeric(i).setText(" ");
            TxtDrawnNumeric(i).setVisible(false);
        }
        for (Control* c : std::initializer_list<Control*>{LblNumericOrder, BtnYes, BtnNo}) c->setVisible(false);
    } else {
        BtnYes2->setVisible(false);
        BtnNo2->setVisible(false);
    }
    LblCorrectNumbers->top = table(game).questionTop;
    LblCorrectNumbers->caption = "Re-enter Numbers";
    LblCorrectNumbers->setVisible(true);
    TextBox& first = EntryBoxes(game)(1);
    first.locked = false;
    first.setFocus();
}

void MainMenu::BtnYes_Click() { ConfirmDrawNumbers(Game::Lotto); }

void MainMenu::BtnNo_Click() { RejectDrawNumbers(Game::Lotto); }

void MainMenu::BtnYes2_Click() { ConfirmDrawNumbers(Game::Strike); }

void MainMenu::BtnNo2_Click() { RejectDrawNumbers(Game::Strike); }

}  // namespace ps
