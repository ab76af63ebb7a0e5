// Saving, listing, opening and deleting tickets on the three checking screens,
// typed and clicked as a user would, each test in a fresh folder holding draw 725
// (Lotto 03 09 17 22 30 38, bonus 11, Powerball 04; Strike 17 03 38 22).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "checking/checking_screen.h"
#include "support/checking_session.h"

using namespace ps;
using namespace ps::test;

namespace {

using Texts = std::vector<std::string>;

bool isPowerball(const CheckingGame& g) { return g.id == ScreenId::Powerball; }

// The keys of the examples of the ticket file format.
const char* const fourLines = "031217223038010509142733020815212940061118243539";
// The 16 characters are eight two-digit fields: two Strike lines of four. The Strike example
// expects its file to begin " 2 ".
const char* const twoStrikeLines = "0712330128193540";

// Everything a user can see of a control, one line per control.
Texts look(const Form& f) {
    Texts out;
    for (const auto& c : f.controls()) {
        std::ostringstream s;
        s << c->id() << (c->visible() ? " shown" : " hidden") << " back " << int(c->back.r) << ',' << int(c->back.g)
          << ',' << int(c->back.b) << " fore " << int(c->fore.r) << ',' << int(c->fore.g) << ',' << int(c->fore.b)
          << " flat " << c->flat << " border " << (c->border == Border::Single) << " tab " << c->tabStop << " at "
          << c->left << ',' << c->top;
        // The three casts are separate checks, so a control gets every extra part whose type it
        // matches.
        if (const auto* t = dynamic_cast<const TextBox*>(c.get()))
            s << " text [" << t->text() << "] locked " << t->locked;
        if (const auto* l = dynamic_cast<const Label*>(c.get())) s << " caption [" << l->caption << "]";
        if (const auto* l = dynamic_cast<const ListBox*>(c.get())) {
            for (const std::string& item : l->items()) s << " [" << item << "]";
        }
        out.push_back(s.str());
    }
    return out;
}

// Fixture whose helpers drive the screen through `ui` by control name and index. The session base
// class supplies the file helpers the tests use: get, put, snapshot and data.
class TicketFiles : public CheckingSession {
protected:
    // Types a ticket of `lines` lines on a fresh showing, to its end. Powerball:
    // one field for all lines ("&Yes") or one per line ("&No").
    void typeTicket(const CheckingGame& g, int lines, const std::string& keys, const std::string& powerballs = "05") {
        // Each call shows the game afresh, so typing never builds on an earlier ticket. `keys`
        // holds two characters per box in box order.
        startTicket(g, lines);
        ui.type(keys);
        if (isPowerball(g)) {
            // The string's length picks the button. Two characters means one field for every line,
            // through "&Yes". Anything longer means one two-character field per line, through
            // "&No". For example, "05020708" on four lines gives the fields 05, 02, 07 and 08.
            ui.click(powerballs.size() == 2 ? "BtnYes" : "BtnNo");
            ui.type(powerballs);
        }
        // An ASSERT inside this void helper returns only from the helper. The calling test goes
        // on, so a ticket that did not complete shows up as further failures after this one.
        ASSERT_TRUE(ui.shown("BtnSaveTicket")) << "the ticket did not complete";
        ASSERT_EQ(ui.messages(), Texts{});
    }
    // Uses the session's plain keys for that many lines and the default Powerball "05", which
    // takes the "&Yes" path.
    void typeTicket(const CheckingGame& g, int lines) { typeTicket(g, lines, plainTicket(g, lines)); }

    // "Click to Save this Ticket", the prompt answered in turn with these (then Cancel).
    void save(const Texts& answers) {
        // The scripted input dialog takes these answers in order. Once they run out, the next
        // prompt is answered as Cancel, which is how a refused answer's repeated prompt ends.
        ui.dialogs.inputs.assign(answers.begin(), answers.end());
        ui.click("BtnSaveTicket");
    }
    void saveTicket(const CheckingGame& g, int lines, const std::string& answer) {
        typeTicket(g, lines);
        save({answer});
    }

    // Saved-ticket mode on a fresh showing.
    void savedMode(const CheckingGame& g) {
        show(g);
        ui.click("BtnCheckSavedTickets");
    }
    // Picking a name in the saved-ticket list is what opens a ticket. The list must already hold
    // that name, so savedMode is needed first.
    void openTicket(const std::string& name) { ui.pick("LstLottoTicket", name); }

    // Loads two scripted replies: the ticket number typed at the delete prompt and the answer to
    // the "Are you sure" question. The default is No, so a test must ask for Yes before anything
    // is removed.
    void deleteTicket(const std::string& answer, Answer sure = Answer::No) {
        ui.dialogs.inputs = {answer};
        ui.dialogs.answers = {sure};
        ui.click("BtnDeleteTicket");
    }

    Texts items(const std::string& list) { return ui.list(list).items(); }
    // Keeps only input prompts, each as "text / title". Message boxes are left out and are checked
    // through ui.messages() instead.
    Texts prompts() {
        Texts out;
        for (const auto& a : ui.dialogs.asked) {
            if (a.isInput) out.push_back(a.text + " / " + a.title);
        }
        return out;
    }
    // Both ends are included. For example, boxTexts(1, 3) reads boxes 1, 2 and 3 of the game's
    // entry array.
    Texts boxTexts(int from, int to) {
        Texts out;
        for (int k = from; k <= to; ++k) out.push_back(ui.text(boxName(), k));
        return out;
    }
    // The entry array's name depends on the screen. When the form has a TxtStrike box with index 1
    // the array is TxtStrike, otherwise LineA.
    std::string boxName() { return ui.form().find("TxtStrike", 1) ? "TxtStrike" : "LineA"; }
};

// ---- Saving ----------------------------------------------------------------

struct SaveAnswer {
    // Suffix of the test name. It must suit a gtest name, so it is letters and digits only.
    const char* name;
    const char* answer;
    // Whether the answer produces a saved file.
    bool accepted;
    // Whether the saved name then appears in List2. This is false for accepted answers outside 1
    // to 100 and for those written differently, such as "07".
    bool listed;
};
// Makes gtest print the parameter as the quoted answer, not raw struct bytes.
void PrintTo(const SaveAnswer& a, std::ostream* os) { *os << '"' << a.answer << '"'; }

// Every game is combined with every answer row.
class SavingUnder : public TicketFiles, public ::testing::WithParamInterface<std::tuple<CheckingGame, SaveAnswer>> {};

TEST_P(SavingUnder, TheTicketNumberIsRefusedOrSavedAndListedOnlyFrom1To100) {
    // Each parameter is a game and an answer row. The expected file name is the game's prefix
    // followed by the answer exactly as typed.
    const auto& [g, row] = GetParam();
    typeTicket(g, g.fewestLines);
    save({row.answer});
    const std::string name = g.prefix + std::string(row.answer);

    // Only the first answer is scripted, so the repeated prompt gets Cancel. That yields the two
    // identical prompts and the single message checked below.
    if (!row.accepted) {
        // Asked again after the refusal; the empty answer ends the save unchanged.
        EXPECT_EQ(prompts(), Texts(2, "Enter the Ticket Number / Ticket Number"));
        EXPECT_EQ(ui.dialogs.asked[1].title, "Ticket Number");
        EXPECT_EQ(ui.messages(), Texts{"You Must enter the Ticket Number"});
        // The folder must hold only the files it started with, so a refused number never leaves a
        // partial ticket behind.
        EXPECT_EQ(snapshot().size(), 2u) << "only the draw files";
        EXPECT_TRUE(ui.shown("BtnSaveTicket"));
        EXPECT_FALSE(ui.shown("LblSaved"));
        EXPECT_TRUE(ui.shown("List1"));
        return;
    }
    EXPECT_EQ(prompts(), Texts{"Enter the Ticket Number / Ticket Number"});
    EXPECT_EQ(ui.messages(), Texts{});
    EXPECT_TRUE(std::filesystem::is_regular_file(name));
    // The last-ticket file holds the saved name followed by CRLF. Other tests show that opening a
    // ticket rewrites it too.
    EXPECT_EQ(get("TicketNumber"), name + "\r\n");
    // Worked cases: "1" and "100" are listed, while "101", "1768", "07" and "7a" are saved but not
    // listed.
    EXPECT_EQ(items("List2"), row.listed ? Texts{name} : Texts{});
    EXPECT_EQ(ui.label("LblSaved").caption, "Ticket " + name + " Has been Saved");

    // The ticket-saved state: the status line where the save button was, the
    // draw list gone, the ticket and its results button still there.
    EXPECT_TRUE(ui.shown("LblSaved"));
    // Each control that the ticket-saved state must hide, checked by name so a failure says which
    // one is still shown.
    for (const char* gone : {"BtnSaveTicket", "LblDrawsAvailable", "List1", "LstLottoTicket", "BtnDeleteTicket"}) {
        EXPECT_FALSE(ui.shown(gone)) << gone;
    }
    EXPECT_TRUE(ui.shown("CmdShowResults"));
    EXPECT_TRUE(ui.shown("List2"));
    EXPECT_TRUE(ui.shown(boxName(), 1));
    // Focus lands on the results button, so the user's next key acts there rather than in the
    // grid.
    EXPECT_EQ(ui.focus(), "CmdShowResults");
}

// The table marks the edges of the number rules. "0", "-3", "abc" and "1769" are refused. "1768"
// is the highest answer accepted, while only 1 to 100 are listed. "07" and "7a" are saved under
// their literal text.
const SaveAnswer saveAnswers[] = {
    {"Zero", "0", false, false},
    {"Negative", "-3", false, false},
    {"Letters", "abc", false, false},
    {"Above1768", "1769", false, false},
    {"One", "1", true, true},
    {"Hundred", "100", true, true},
    {"HundredAndOne", "101", true, false},
    {"Top1768", "1768", true, false},
    {"LeadingZero", "07", true, false},
    {"DigitThenLetter", "7a", true, false},
};

// Test names join the game name and the row name, for example the Lotto game with "Zero".
INSTANTIATE_TEST_SUITE_P(Answers, SavingUnder,
                         ::testing::Combine(::testing::ValuesIn(checkingGames), ::testing::ValuesIn(saveAnswers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// The file of each game as the format gives it, typed and saved.
struct Example {
    CheckingGame game;
    int lines;
    const char* keys;
    const char* powerballs;
    const char* answer;
    // The whole file, CRLF line ends included, compared byte for byte.
    const char* bytes;
};
void PrintTo(const Example& e, std::ostream* os) { *os << e.game.name; }

class SavedFile : public TicketFiles, public ::testing::WithParamInterface<Example> {};

// The file holds, in order: the line count with a blank on each side, the ticket's name, a blank
// followed by every field, and on Powerball one more line of per-line Powerball fields. Four lines
// are written as " 4 ", and fourteen (shown further down) as " 14 ".
TEST_P(SavedFile, HoldsTheLineCountNameNumbersAndPowerballLineByteForByte) {
    const Example& e = GetParam();
    typeTicket(e.game, e.lines, e.keys, e.powerballs);
    save({e.answer});
    EXPECT_EQ(get(e.game.prefix + std::string(e.answer)), e.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SavedFile,
    ::testing::Values(Example{lottoGame, 4, fourLines, "", "7",
                              " 4 \r\nLotto # 7\r\n 031217223038010509142733020815212940061118243539\r\n"},
                      Example{strikeGame, 2, twoStrikeLines, "", "12", " 2 \r\nStrike # 12\r\n 0712330128193540\r\n"},
                      Example{
                          powerballGame, 4, fourLines, "05020708", "3",
                          " 4 \r\nP-Ball # 3\r\n 031217223038010509142733020815212940061118243539\r\n05020708\r\n"}),
    [](const auto& info) { return std::string(info.param.game.name); });

// Saving again under 7 replaces the file. The list is built from names, so the ticket appears
// once.
TEST_F(TicketFiles, SavingTwiceUnder7KeepsTheSecondTicketListedOnce) {
    typeTicket(lottoGame, 4, fourLines);
    save({"7"});
    saveTicket(lottoGame, 5, "7");
    // The first five bytes are the line count and its CRLF. " 5 \r\n" shows that the second,
    // five-line ticket took the file's place.
    EXPECT_EQ(get("Lotto # 7").substr(0, 5), " 5 \r\n");
    EXPECT_EQ(items("List2"), Texts{"Lotto # 7"});
}

// The save order 100, 2, 10 would read 10, 100, 2 if sorted as text. The list must order by
// number.
TEST_F(TicketFiles, Tickets2And10And100AreListedInNumberOrderWhicheverWasSavedFirst) {
    for (const char* n : {"100", "2", "10"}) saveTicket(lottoGame, 4, n);
    EXPECT_EQ(items("List2"), (Texts{"Lotto # 2", "Lotto # 10", "Lotto # 100"}));
    savedMode(lottoGame);
    EXPECT_EQ(items("LstLottoTicket"), (Texts{"Lotto # 2", "Lotto # 10", "Lotto # 100"}));
    // The saved-ticket flag is set while this game has at least one listed ticket.
    EXPECT_TRUE(data(lottoGame).TicketFlag);
    // Each game lists its own tickets only.
    savedMode(strikeGame);
    EXPECT_EQ(items("LstLottoTicket"), Texts{});
    EXPECT_EQ(ui.label("LblSpaceBar").caption, "There are no Saved Tickets");
}

TEST_F(TicketFiles, EveryPowerballSaveWritesTheColumnOfItsOwnTicketOnly) {
    // Twenty-eight characters are fourteen per-line fields, so this save goes through "&No".
    typeTicket(powerballGame, 14, plainTicket(powerballGame, 14), "0102030405060708010203040506");
    save({"1"});
    // Opened, then cancelled: a new ticket of four lines takes nothing of the opened one.
    savedMode(powerballGame);
    openTicket("P-Ball # 1");
    ui.click("BtnCancel");
    ui.click("BtnCheckNewTicket");
    // BtnLineD is the choice that gives the four-line ticket whose file must begin " 4 ".
    ui.click("BtnLineD");
    ui.type(plainTicket(powerballGame, 4));
    // "&Yes" with "04" writes that field once for each line, which is the "04040404" in the
    // expected file.
    ui.click("BtnYes");
    ui.type("04");
    save({"2"});
    // Ticket 1 keeps its own fourteen fields. The second save must not rewrite it or leak its
    // column into ticket 2.
    EXPECT_EQ(get("P-Ball # 1"),
              " 14 \r\nP-Ball # 1\r\n " + plainTicket(powerballGame, 14) + "\r\n0102030405060708010203040506\r\n");
    EXPECT_EQ(get("P-Ball # 2"), " 4 \r\nP-Ball # 2\r\n " + plainTicket(powerballGame, 4) + "\r\n04040404\r\n");
}

// ---- Opening -----------------------------------------------------------------

// Lotto: a fourteen-line ticket fills the grid; Strike: one line hides the rest.
struct Opening {
    // Each case opens the game's fullest or emptiest ticket among the shown counts: 14 and 4 for
    // Lotto, 12 and 1 for Strike, 14 for Powerball.
    CheckingGame game;
    int lines;
};
void PrintTo(const Opening& o, std::ostream* os) { *os << o.game.name << o.lines; }

class OpeningATicket : public TicketFiles, public ::testing::WithParamInterface<Opening> {};

TEST_P(OpeningATicket, ShowsItAsTypedMatchesItAgainAndEntersTheTicketOpenedState) {
    const CheckingGame& g = GetParam().game;
    const int lines = GetParam().lines;
    typeTicket(g, lines);
    // The typed ticket's result cells and match counts are captured before saving, so the opened
    // ticket can be compared with them.
    const Texts typedResults = [&] {
        Texts out;
        for (int k = 1; k <= g.perLine * lines; ++k) out.push_back(ui.text("IntResult", k));
        return out;
    }();
    const CheckingData typed = data(g);
    save({"5"});
    // `last` is the opened ticket's final box. `maxBox` covers the whole grid of the most lines,
    // so hidden boxes get checked too.
    const int last = g.perLine * lines;
    const int maxBox = g.perLine * g.mostLines;

    savedMode(g);
    std::map<int, bool> locks;
    // Locks are read in saved mode before the ticket is opened, so opening must leave every box's
    // lock as that mode set it.
    for (int k = 1; k <= maxBox; ++k) locks[k] = ui.box(boxName(), k).locked;
    // The last-ticket file is overwritten first, so the check below proves that opening writes the
    // file.
    put("TicketNumber", "something else\r\n");
    openTicket(g.prefix + std::string("5"));

    EXPECT_EQ(ui.messages(), Texts{});
    EXPECT_EQ(ui.focus(), "LstLottoTicket") << "no focus moved into the grid";
    EXPECT_EQ(get("TicketNumber"), g.prefix + std::string("5\r\n"));
    const std::string keys = plainTicket(g, lines);
    for (int k = 1; k <= maxBox; ++k) {
        const TextBox& box = ui.box(boxName(), k);
        EXPECT_EQ(box.locked, locks[k]) << k;
        EXPECT_EQ(box.visible(), k <= last) << k;
        if (k > last) continue;
        // Box k holds characters 2k-2 and 2k-1 of the keys. For example, box 3 reads the two
        // characters at offset 4.
        EXPECT_EQ(box.text(), keys.substr(2 * static_cast<std::size_t>(k - 1), 2)) << k;
        EXPECT_EQ(box.back, colors::lightYellow) << k;
        EXPECT_TRUE(box.flat) << k;
        EXPECT_EQ(box.border, Border::None) << k;
        // A typed box holds its field and a blank, an opened one the field alone.
        EXPECT_EQ(ui.text("IntResult", k), typedResults[static_cast<std::size_t>(k - 1)].substr(0, 2)) << k;
    }
    // The same ticket wins the same as when it was typed.
    EXPECT_EQ(data(g).DivCount, typed.DivCount);
    EXPECT_EQ(data(g).StrikeCount, typed.StrikeCount);
    // The line count comes from the file's first line, not from the count shown before opening.
    EXPECT_EQ(data(g).NoOfLines, lines);
    for (int line = 1; line <= g.mostLines; ++line) {
        EXPECT_EQ(ui.shown("TextATxt", line), line <= lines) << line;
        EXPECT_EQ(ui.shown("TextBTxt", line), line <= lines) << line;
    }
    for (const char* shown : {"Image3", "Image4", "CmdShowResults", "LstLottoTicket", "List1", "BtnDeleteTicket",
                              "BtnCancel", "LblSavedTickets", "LbLchangeDraw", "LbLchangeTicket"}) {
        EXPECT_TRUE(ui.shown(shown)) << shown;
    }
    for (const char* hidden : {"LblSaved", "BtnCheckNewTicket", "BtnSaveTicket"})
        EXPECT_FALSE(ui.shown(hidden)) << hidden;
    // The grid's first box and the draw list are both out of the tab order in the ticket-opened
    // state.
    EXPECT_FALSE(ui.box(boxName(), 1).tabStop);
    EXPECT_FALSE(ui.list("List1").tabStop);
}

// Names such as the game name followed by 14 keep each case's line count visible in the report.
INSTANTIATE_TEST_SUITE_P(Tickets, OpeningATicket,
                         ::testing::Values(Opening{lottoGame, 14}, Opening{strikeGame, 1}, Opening{powerballGame, 14},
                                           Opening{strikeGame, 12}, Opening{lottoGame, 4}),
                         [](const auto& info) { return info.param.game.name + std::to_string(info.param.lines); });

TEST_F(TicketFiles, PowerballTicketSavedWithOneNumberForAllLinesIsMatchedLineByLineWhenOpened) {
    // Line B wins the Powerball division with its five numbers; the others only the Powerball.
    typeTicket(powerballGame, 4,
               "010205060708"
               "030917223040"
               "010205060710"
               "010205060712",
               "04");
    const CheckingData typed = data(powerballGame);
    // Typed through "&Yes", the ticket counts as having one Powerball for all lines.
    ASSERT_EQ(typed.SamePowerBall, 1);
    save({"4"});
    savedMode(powerballGame);
    openTicket("P-Ball # 4");
    // The file stores one field per line, so the opened ticket is per-line and this count drops to
    // zero while every line still shows "04".
    EXPECT_EQ(data(powerballGame).SamePowerBall, 0);
    for (int line = 1; line <= 14; ++line) {
        EXPECT_EQ(ui.shown("TxtPowerBall", line), line <= 4) << line;
        if (line > 4) continue;
        EXPECT_TRUE(ui.shown("TxtPwrBall", line)) << line;
        EXPECT_EQ(ui.text("TxtPowerBall", line), "04") << line;
        EXPECT_EQ(ui.box("TxtPowerBall", line).back, colors::green) << line;
        EXPECT_EQ(ui.box("TxtPowerBall", line).fore, colors::white) << line;
        EXPECT_EQ(ui.text("TxtPwrBall", line), "04") << line;
        EXPECT_EQ(ui.box("TxtPwrBall", line).back, colors::green) << line;
    }
    // The division counts must equal the typed ticket's, so per-line matching gives the same wins
    // as the single shared number.
    EXPECT_EQ(data(powerballGame).PwrBallDivCount, typed.PwrBallDivCount);
    EXPECT_EQ(data(powerballGame).DivCount, typed.DivCount);
}

TEST_F(TicketFiles, OpeningAnotherTicketReplacesTheFirstAlsoFromTheResults) {
    // Ticket 1 wins Division 4 on line A; ticket 2 wins nothing and has fewer lines.
    typeTicket(lottoGame, 5, "030917223940" + plainTicket(lottoGame, 4));
    save({"1"});
    saveTicket(lottoGame, 4, "2");
    savedMode(lottoGame);
    openTicket("Lotto # 1");
    EXPECT_EQ(ui.text("IntResult", 1), "03");
    EXPECT_EQ(ui.text("TxtDivision4"), "1");
    // Showing the results first proves that opening another ticket also clears the results
    // display.
    ui.click("CmdShowResults");
    ASSERT_TRUE(ui.shown("TxtDivision4"));

    openTicket("Lotto # 2");
    EXPECT_EQ(get("TicketNumber"), "Lotto # 2\r\n");
    EXPECT_EQ(boxTexts(1, 3), (Texts{"01", "06", "11"}));
    // Ticket 2 has four lines of six, 24 boxes, so box 25, the first of a fifth line, must be
    // hidden.
    EXPECT_FALSE(ui.shown("LineA", 25));
    EXPECT_EQ(ui.text("IntResult", 1), " ");
    // All six division counts return to zero, so nothing of ticket 1's win carries over.
    EXPECT_EQ(data(lottoGame).DivCount, (std::array<int, 6>{}));
    for (const char* hidden : {"TxtDivision4", "LblYouveWon", "ImgMoney", "ImgCoins"}) {
        EXPECT_FALSE(ui.shown(hidden)) << hidden;
    }
    for (const char* shown : {"CmdShowResults", "Image1", "Image3"}) EXPECT_TRUE(ui.shown(shown)) << shown;
    EXPECT_TRUE(ui.shown("LineA", 24));

    // Back to the first: matched again from an empty grid.
    openTicket("Lotto # 1");
    // Box 30 is the last box of five six-box lines, so ticket 1's fifth line is back.
    EXPECT_TRUE(ui.shown("LineA", 30));
    EXPECT_EQ(ui.text("IntResult", 1), "03");
    // Matching starts from an empty grid, so the single win is counted once, not added to an
    // earlier count.
    EXPECT_EQ(data(lottoGame).DivCount, (std::array<int, 6>{0, 0, 0, 0, 1, 0}));
}

// The results display takes the column's heading away for the rest of the
// visit; a ticket opened afterwards shows its column without it.
TEST_F(TicketFiles, PowerballColumnHeadingStaysAwayWhenOpenedAgainFromTheResults) {
    typeTicket(powerballGame, 4, fourLines, "05020708");
    save({"3"});
    savedMode(powerballGame);
    openTicket("P-Ball # 3");
    ui.click("CmdShowResults");
    // Index 0 of the heading array is the one that the results display hides.
    ASSERT_FALSE(ui.shown("LblPwrBall1", 0));
    openTicket("P-Ball # 3");
    EXPECT_FALSE(ui.shown("LblPwrBall1", 0));
    EXPECT_TRUE(ui.shown("TxtPowerBall", 4));
}

// One last-ticket file serves every screen, so it names whichever ticket was saved or opened most
// recently, of any game.
TEST_F(TicketFiles, TheLastTicketFileNamesTheTicketLastOpenedOnAnyScreen) {
    saveTicket(strikeGame, 2, "3");
    saveTicket(lottoGame, 4, "7");
    EXPECT_EQ(get("TicketNumber"), "Lotto # 7\r\n");
    savedMode(strikeGame);
    openTicket("Strike # 3");
    EXPECT_EQ(get("TicketNumber"), "Strike # 3\r\n");
}

// Fields that the format's plain reading would not give back: a blank before
// the digit in the first box, a comma as second character, a digit and a blank.
TEST_F(TicketFiles, UnusualFieldsReadBackAsTyped) {
    // Twenty-four fields, four lines of six. Among them are " 5", "3 " and "5,", which a plain
    // two-digit reading would not return unchanged.
    const std::string keys =
        " 5"
        "07"
        "12"
        "15"
        "18"
        "20"
        "3 "
        "09"
        "17"
        "22"
        "30"
        "40"
        "5,"
        "08"
        "13"
        "19"
        "25"
        "31"
        "04"
        "09"
        "14"
        "19"
        "24"
        "29";
    // Eight characters on four lines go through "&No" as the fields " 4", "4,", "05" and "06".
    typeTicket(powerballGame, 4, keys, " 44,0506");
    save({"6"});
    // The file keeps every field exactly as typed, blanks and comma included.
    EXPECT_EQ(get("P-Ball # 6"), " 4 \r\nP-Ball # 6\r\n " + keys + "\r\n 44,0506\r\n");
    savedMode(powerballGame);
    openTicket("P-Ball # 6");
    EXPECT_EQ(ui.messages(), Texts{});
    EXPECT_EQ(boxTexts(1, 8), (Texts{" 5", "07", "12", "15", "18", "20", "3 ", "09"}));
    EXPECT_EQ(ui.text("LineA", 13), "5,");
    EXPECT_EQ(ui.text("TxtPowerBall", 1), " 4");
    EXPECT_EQ(ui.text("TxtPowerBall", 2), "4,");
    // TicketNums is read from index 1 here. Box 1's " 5" gives 5, box 7's "3 " gives 3, and box
    // 13's "5," gives 5.
    EXPECT_EQ(data(powerballGame).TicketNums[1], 5);
    EXPECT_EQ(data(powerballGame).TicketNums[7], 3);
    EXPECT_EQ(data(powerballGame).TicketNums[13], 5);
    // "3 " is 3, a drawn number; " 4" is the drawn Powerball.
    EXPECT_EQ(ui.text("IntResult", 7), "3 ");
    EXPECT_EQ(ui.text("TxtPwrBall", 1), " 4");
}

// A blank Powerball field of a file is an empty box: it keeps its place and
// takes nothing from the line above.
TEST_F(TicketFiles, BlankPowerballFieldsOpenAsEmptyBoxesInTheirOwnLines) {
    // Each case gives the file's Powerball line and what the column and the result grid's
    // Powerball cells must show for it. An empty box shows as a single blank.
    const struct {
        const char* name;
        const char* powerballLine;
        Texts column;
        Texts matched;  // the result grid's Powerball cells against draw 725 (Powerball 04)
    } cases[] = {
        {"the last", "040404  ", {"04", "04", "04", " "}, {"04", "04", "04", " "}},
        {"a middle one", "04  0404", {"04", " ", "04", "04"}, {"04", " ", "04", "04"}},
        {"the first", "  040404", {" ", "04", "04", "04"}, {" ", "04", "04", "04"}},
        {"two together", "0404    ", {"04", "04", " ", " "}, {"04", "04", " ", " "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ticket file is written straight into the folder and overwritten in each case, so no
        // save takes part. The numbers line is always fourLines.
        put("P-Ball # 1", " 4 \r\nP-Ball # 1\r\n " + std::string(fourLines) + "\r\n" + c.powerballLine + "\r\n");
        savedMode(powerballGame);
        openTicket("P-Ball # 1");
        EXPECT_EQ(ui.messages(), Texts{});
        Texts column;
        Texts matched;
        for (int line = 1; line <= 4; ++line) {
            column.push_back(ui.text("TxtPowerBall", line));
            matched.push_back(ui.text("TxtPwrBall", line));
        }
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(matched, c.matched);
        // The number boxes read the same in every case, so a blank Powerball field shifts nothing
        // into or out of the grid.
        EXPECT_EQ(boxTexts(1, 24), (Texts{"03", "12", "17", "22", "30", "38", "01", "05", "09", "14", "27", "33",
                                          "02", "08", "15", "21", "29", "40", "06", "11", "18", "24", "35", "39"}));
    }
}

// The control that a click at (x, y) twips reaches: the last made of the
// visible controls there, as later controls lie on top.
const Control* clickedAt(const Form& f, int x, int y) {
    // Stays null when no visible control covers the point.
    const Control* hit = nullptr;
    for (const auto& c : f.controls()) {
        // Bounds are half-open: a control covers left up to, but not including, left plus width,
        // and the same for top and height.
        if (c->visible() && x >= c->left && x < c->left + c->width && y >= c->top && y < c->top + c->height) {
            hit = c.get();
        }
    }
    return hit;
}

TEST_F(TicketFiles, TenPowerballPrizeRowsLeaveBothListsClickable) {
    put("P-Ball # 1", tenPowerballRowsTicket("P-Ball # 1"));
    // A second ticket is saved so there is something to pick after the results are shown.
    saveTicket(powerballGame, 4, "2");
    savedMode(powerballGame);
    openTicket("P-Ball # 1");
    ui.click("CmdShowResults");
    const Label& tenth = ui.label("LblDivision5");
    ASSERT_TRUE(tenth.visible());
    // The results display places the tenth prize row at top 4500 twips. The overlap checked below
    // depends on this.
    ASSERT_EQ(tenth.top, 4500);

    for (const char* name : {"List1", "LstLottoTicket"}) {
        SCOPED_TRACE(name);
        const ListBox& list = ui.list(name);
        ASSERT_TRUE(list.visible());
        // The row's caption reaches over the list's first item ...
        const int x = list.left + 100;
        const int y = list.top + 60;
        // These two asserts prove that the caption does cover the point, so the test is about
        // stacking, not about two controls that never meet.
        ASSERT_LT(y, tenth.top + tenth.height);
        ASSERT_TRUE(x >= tenth.left && x < tenth.left + tenth.width);
        // ... and the list lies in front of it.
        EXPECT_EQ(clickedAt(ui.form(), x, y), &list);
    }
    openTicket("P-Ball # 2");
    // Picking ticket 2 after the results really opened it, which shows the click reached the list.
    EXPECT_EQ(data(powerballGame).TicketName, "P-Ball # 2");
}

// ---- After "&Cancel" -------------------------------------------------------------

// A box as the start state shows it.
std::string boxLook(const TextBox& b) {
    std::ostringstream s;
    s << (b.visible() ? "shown" : "hidden") << " [" << b.text() << "] back " << int(b.back.r) << ',' << int(b.back.g)
      << ',' << int(b.back.b) << " fore " << int(b.fore.r) << ',' << int(b.fore.g) << ',' << int(b.fore.b) << " border "
      << (b.border == Border::Single) << " flat " << b.flat << " locked " << b.locked;
    return s.str();
}

// An opened ticket leaves nothing of its look behind: "&Cancel" shows the
// boxes as the start state does, and the line button prepares them as it does
// on a fresh showing.
TEST_F(TicketFiles, CancelAfterAnOpenedTicketShowsTheBoxesAsTheStartStateAndTheLineButtonPreparesThem) {
    const struct {
        CheckingGame game;
        // Each case pairs a count of opened lines with a different count chosen for the new
        // ticket, going both up and down.
        int opened;  // lines of the ticket opened
        int chosen;  // lines of the new ticket
    } cases[] = {{lottoGame, 14, 4},     {lottoGame, 10, 6},    {lottoGame, 4, 14},
                 {strikeGame, 2, 3},     {strikeGame, 12, 1},   {strikeGame, 1, 12},
                 {powerballGame, 14, 4}, {powerballGame, 5, 6}, {powerballGame, 10, 14}};
    for (const auto& c : cases) {
        const CheckingGame& g = c.game;
        SCOPED_TRACE(std::string(g.name) + " " + std::to_string(c.opened) + " lines opened, then " +
                     std::to_string(c.chosen));
        saveTicket(g, c.opened, "1");
        show(g);
        // The design's frames are recorded on a fresh showing, before any ticket is opened.
        const auto design = flatFrames(ui.form());
        // The start state is taken to show three lines of boxes on Strike and four on the other
        // screens.
        const int atRest = g.perLine * (g.id == ScreenId::Strike ? 3 : 4);
        Texts start;
        for (int k = 1; k <= atRest; ++k) start.push_back(boxLook(ui.box(boxName(), k)));
        ui.click("BtnCheckSavedTickets");
        openTicket(g.prefix + std::string("1"));
        // Only the opened ticket's own boxes are flat where the design is not.
        Texts ownBoxes;
        // The names follow framesUnlike's "name(index)" form, such as "LineA(1)". Powerball adds
        // one column box per opened line.
        for (int k = 1; k <= g.perLine * c.opened; ++k) ownBoxes.push_back(boxName() + "(" + std::to_string(k) + ")");
        for (int line = 1; isPowerball(g) && line <= c.opened; ++line)
            ownBoxes.push_back("TxtPowerBall(" + std::to_string(line) + ")");
        EXPECT_EQ(framesUnlike(ui.form(), design, true), ownBoxes);
        ui.click("BtnCancel");
        // After "&Cancel" no frame may differ from the design, including boxes beyond the start
        // state's lines.
        EXPECT_EQ(framesUnlike(ui.form(), design, true), Texts{});

        for (int k = 1; k <= atRest; ++k) {
            const TextBox& box = ui.box(boxName(), k);
            EXPECT_EQ(boxLook(box), start[static_cast<std::size_t>(k - 1)]) << k;
            EXPECT_EQ(box.border, Border::Single) << k;
            EXPECT_FALSE(box.flat) << k;
            EXPECT_EQ(box.back, colors::white) << k;
        }

        ui.click("BtnCheckNewTicket");
        // lineLetter turns the chosen line count into the letter of its line button.
        ui.click(std::string("BtnLine") + lineLetter(c.chosen));
        for (int k = 1; k <= g.perLine * c.chosen; ++k) {
            const TextBox& box = ui.box(boxName(), k);
            EXPECT_TRUE(box.visible()) << k;
            // Prepared boxes show a single blank, not the opened ticket's fields.
            EXPECT_EQ(box.text(), " ") << k;
            EXPECT_EQ(box.back, colors::white) << k;
            EXPECT_EQ(box.border, Border::Single) << k;
            EXPECT_FALSE(box.flat) << k;
        }
        EXPECT_EQ(framesUnlike(ui.form(), design, true), Texts{});
        // Only Powerball has the column, and it appears only after the numbers are typed and
        // "&Yes" is clicked.
        if (isPowerball(g)) {
            // "&Yes" shows the column white and empty, not the opened ticket's numbers.
            ui.type(plainTicket(g, c.chosen));
            ui.click("BtnYes");
            for (int line = 1; line <= c.chosen; ++line) {
                const TextBox& box = ui.box("TxtPowerBall", line);
                EXPECT_TRUE(box.visible()) << line;
                EXPECT_EQ(box.text(), " ") << line;
                EXPECT_EQ(box.back, colors::white) << line;
                EXPECT_EQ(box.fore, colors::black) << line;
                EXPECT_EQ(box.border, Border::Single) << line;
                EXPECT_FALSE(box.flat) << line;
            }
        }
        EXPECT_EQ(ui.messages(), Texts{});
    }
}

// ---- Stray keys once a ticket is complete ----------------------------------------

enum class Finished { Complete, Saved, Results, Opened, OpenedResults, PickedAfterComplete };

// Gives each state a readable name for the trace.
const char* nameOf(Finished f) {
    switch (f) {
        case Finished::Complete: return "complete";
        case Finished::Saved: return "saved";
        case Finished::Results: return "results shown";
        case Finished::Opened: return "opened";
        case Finished::OpenedResults: return "opened, results shown";
        case Finished::PickedAfterComplete: return "complete, then another draw picked";
    }
    // Reached only by a value outside the enumerators, which the switch does not cover.
    return "";
}

// The boxes of the entry arrays that a user can click and that are not the
// ticket's own. In the ticket-complete state the parking boxes are left out:
// a key there repeats the completion with the same result.
std::vector<TextBox*> strayBoxes(const Form& f, const CheckingGame& g, int lines, Finished state) {
    // `last` is the ticket's final box. For example, Lotto with four lines gives last 24.
    const int last = g.perLine * lines;
    const bool complete = state == Finished::Complete;
    std::vector<TextBox*> out;
    for (const auto& c : f.controls()) {
        auto* box = dynamic_cast<TextBox*>(c.get());
        if (!box || !box->visible()) continue;
        const int k = box->index();
        const std::string& name = box->name();
        bool stray = false;
        // A number box is stray below 1 or above last. One exception applies on Lotto and Strike
        // in the complete state: box last+1 is left out, so with four Lotto lines boxes 0 and 26
        // onward are tried but 25 is not.
        if (name == "LineA" || name == "TxtStrike") {
            stray = (k < 1 || k > last) && !(complete && !isPowerball(g) && k == last + 1);
        } else if (name == "TxtPowerBall") {
            stray = k > lines && !(complete && k == lines + 1);
        } else if (name == "TxtPwrBallNumber") {
            stray = k > 1 && !(complete && k == 2);
        }
        // Boxes of any other array are never tried, and hidden boxes were skipped above.
        if (stray) out.push_back(box);
    }
    return out;
}

// Each case brings a ticket to one finished state and then types keys into every stray box. The
// screen, the files and the match data must stay as they were.
TEST_F(TicketFiles, AStrayKeyOutsideAFinishedTicketChangesNothing) {
    // Draw 726 for the pick: another Lotto and Strike result.
    put("726", "726\r\nX0102030405060708\r\nZ01020304\r\n");
    const struct {
        CheckingGame game;
        int lines;
        const char* powerballs;  // two digits: "&Yes"; one field per line: "&No"
        Finished state;
        const char* named;  // a box that must be among those tried
    } cases[] = {
        {lottoGame, 4, "", Finished::Complete, "LineA(0)"},
        {lottoGame, 4, "", Finished::Saved, "LineA(88)"},
        {lottoGame, 4, "", Finished::Results, "LineA(0)"},
        {lottoGame, 4, "", Finished::PickedAfterComplete, "LineA(25)"},
        {lottoGame, 4, "", Finished::Opened, "LineA(85)"},
        {lottoGame, 14, "", Finished::Complete, "LineA(88)"},
        {lottoGame, 14, "", Finished::Saved, "LineA(85)"},
        {lottoGame, 14, "", Finished::OpenedResults, "LineA(0)"},
        {strikeGame, 1, "", Finished::Saved, "TxtStrike(5)"},
        {strikeGame, 12, "", Finished::Results, "TxtStrike(49)"},
        {strikeGame, 12, "", Finished::PickedAfterComplete, "TxtStrike(49)"},
        {powerballGame, 4, "05", Finished::Complete, "TxtPowerBall(17)"},
        {powerballGame, 4, "05060708", Finished::Complete, "LineA(88)"},
        {powerballGame, 4, "05", Finished::Saved, "LineA(88)"},
        {powerballGame, 4, "05060708", Finished::Saved, "TxtPowerBall(17)"},
        {powerballGame, 4, "05", Finished::Results, "TxtPowerBall(17)"},
        {powerballGame, 4, "05060708", Finished::PickedAfterComplete, "TxtPowerBall(5)"},
        {powerballGame, 4, "05", Finished::Opened, "TxtPwrBallNumber(3)"},
        {powerballGame, 14, "05", Finished::Saved, "LineA(88)"},
        {powerballGame, 14, "0506070801020304050607080102", Finished::Saved, "TxtPowerBall(15)"},
        {powerballGame, 14, "05", Finished::Complete, "TxtPwrBallNumber(4)"},
        {powerballGame, 14, "0506070801020304050607080102", Finished::Results, "TxtPowerBall(15)"},
    };
    for (const auto& c : cases) {
        const CheckingGame& g = c.game;
        std::ostringstream what;
        what << g.name << ' ' << c.lines << " lines"
             << (isPowerball(g) ? std::string(", Powerball ") + c.powerballs : "") << ", " << nameOf(c.state);
        SCOPED_TRACE(what.str());

        // Four Lotto or Powerball lines that win, so that the result grid has marks to keep.
        typeTicket(g, c.lines, g.perLine == 6 && c.lines == 4 ? fourLines : plainTicket(g, c.lines), c.powerballs);
        switch (c.state) {
            case Finished::Complete: break;
            case Finished::Saved: save({"3"}); break;
            case Finished::Results: ui.click("CmdShowResults"); break;
            case Finished::PickedAfterComplete: ui.pick("List1", "726"); break;
            // Both opened states save the ticket as 3, reopen it from saved mode, and the second
            // one also shows the results.
            case Finished::Opened:
            case Finished::OpenedResults:
                save({"3"});
                savedMode(g);
                openTicket(g.prefix + std::string("3"));
                if (c.state == Finished::OpenedResults) ui.click("CmdShowResults");
                break;
        }
        ASSERT_EQ(ui.messages(), Texts{});
        // The screen, the folder and the match data are captured once, after the state is reached
        // and before any stray key.
        const Texts before = look(ui.form());
        const auto files = snapshot();
        const CheckingData was = data(g);

        Texts tried;
        // The boxes are chosen once, from the state before any key. The check inside the loop
        // keeps the screen unchanged, so the set stays valid.
        for (TextBox* box : strayBoxes(ui.form(), g, c.lines, c.state)) {
            tried.push_back(box->id());
            for (const char* key : {"0", "5", " ", "9"}) {
                SCOPED_TRACE(box->id() + " '" + key + "'");
                // Each key gets its own click, so focus is in that box whichever way the previous
                // key moved it.
                ui.click(box->name(), box->index());
                ui.type(key);
                EXPECT_EQ(ui.messages(), Texts{});
                EXPECT_EQ(look(ui.form()), before);
            }
        }
        // This guards the choice of boxes itself. If that box was not visible or not counted as
        // stray, the case would pass without testing it.
        EXPECT_NE(std::find(tried.begin(), tried.end(), c.named), tried.end()) << c.named << " was not tried";
        EXPECT_EQ(snapshot(), files);
        EXPECT_EQ(data(g).TicketNums, was.TicketNums);
        EXPECT_EQ(data(g).DivCount, was.DivCount);
        EXPECT_EQ(data(g).PwrBallDivCount, was.PwrBallDivCount);
        EXPECT_EQ(data(g).StrikeCount, was.StrikeCount);
        EXPECT_EQ(data(g).PowerBallNums, was.PowerBallNums);
    }
}

// ---- Deleting ------------------------------------------------------------------

class DeletingOn : public TicketFiles, public ::testing::WithParamInterface<CheckingGame> {};

TEST_P(DeletingOn, AMissingNameWhenNoTicketIsSavedSaysItDoesNotExist) {
    const CheckingGame& g = GetParam();
    savedMode(g);
    // No tickets are saved, so "9" cannot match and the game's prefix is shown with it.
    deleteTicket("9");
    EXPECT_EQ(prompts(), Texts{"Enter the Ticket Number to delete / Delete Ticket"});
    EXPECT_EQ(ui.label("LblSaved").caption, g.prefix + std::string("9 does not exist"));
    EXPECT_TRUE(ui.shown("LblSaved"));
    EXPECT_EQ(ui.messages(), Texts{});
    EXPECT_FALSE(data(g).TicketFlag);
    EXPECT_FALSE(ui.shown("CmdShowResults"));
    EXPECT_FALSE(ui.shown("BtnCheckNewTicket"));
}

TEST_P(DeletingOn, NoKeepsTheTicketAndYesDeletesItWhileItStaysOnDisplayWithoutTheResultsButton) {
    const CheckingGame& g = GetParam();
    saveTicket(g, g.fewestLines, "7");
    // A second ticket is saved so the list still has a name after 7 is deleted.
    saveTicket(g, g.fewestLines, "8");
    const std::string seven = g.prefix + std::string("7");
    savedMode(g);
    openTicket(seven);
    ASSERT_TRUE(ui.shown("CmdShowResults"));

    // With No the question is still asked, the file stays, and the status line says the delete was
    // cancelled.
    deleteTicket("7", Answer::No);
    EXPECT_EQ(ui.messages(), Texts{"Are you sure you want to delete Ticket " + seven});
    EXPECT_EQ(ui.label("LblSaved").caption, "Ticket Deletion Cancelled");
    EXPECT_TRUE(std::filesystem::exists(seven));

    deleteTicket("7", Answer::Yes);
    EXPECT_EQ(ui.label("LblSaved").caption, seven + " has been Deleted");
    EXPECT_TRUE(ui.shown("LblSaved"));
    EXPECT_FALSE(std::filesystem::exists(seven));
    // The list is rebuilt from the folder, so only ticket 8 remains.
    EXPECT_EQ(items("LstLottoTicket"), Texts{g.prefix + std::string("8")});
    EXPECT_EQ(get("TicketNumber"), seven + "\r\n") << "the delete leaves the last-ticket file";
    // The deleted ticket is still on display; only opening brings the button back.
    EXPECT_TRUE(ui.shown(boxName(), 1));
    EXPECT_EQ(ui.text(boxName(), 1), "01");
    EXPECT_FALSE(ui.shown("CmdShowResults"));
    openTicket(g.prefix + std::string("8"));
    EXPECT_TRUE(ui.shown("CmdShowResults"));

    // Deleting the last listed ticket clears the saved-ticket flag.
    deleteTicket("8", Answer::Yes);
    EXPECT_FALSE(data(g).TicketFlag);
    EXPECT_EQ(items("LstLottoTicket"), Texts{});
}

TEST_P(DeletingOn, FindsOnlyTheListedNames) {
    const CheckingGame& g = GetParam();
    // Ticket "07" is saved but not listed, so the delete must not reach it even though the file
    // exists.
    saveTicket(g, g.fewestLines, "07");
    savedMode(g);
    const auto before = snapshot();
    // "07" is a file that is not listed, "../7" would leave the folder, and "101" names no ticket.
    // Each answer must be reported as not existing.
    for (const char* answer : {"07", "../7", "101"}) {
        deleteTicket(answer, Answer::Yes);
        EXPECT_EQ(ui.label("LblSaved").caption, g.prefix + std::string(answer) + " does not exist");
        EXPECT_EQ(ui.messages(), Texts{}) << answer;
    }
    // The unchanged folder proves that none of the three answers removed anything, even with Yes
    // scripted.
    EXPECT_EQ(snapshot(), before);
    // An empty answer ends the delete and hides the status line.
    deleteTicket("");
    EXPECT_FALSE(ui.shown("LblSaved"));
}

// The ticket goes or turns into a folder while the question is open: the
// delete fails, says so, and the list shows what is really there.
TEST_P(DeletingOn, ATicketThatCannotBeRemovedSaysItCouldNotBeDeleted) {
    const CheckingGame& g = GetParam();
    const std::string seven = g.prefix + std::string("7");
    const std::string eight = g.prefix + std::string("8");
    struct Meanwhile {
        const char* name;
        bool folder;  // else removed
    };
    // Both cases save 7 and 8 afresh. Ticket 7 is removed at the end of each case, so the next one
    // starts the same way.
    for (const Meanwhile m : {Meanwhile{"removed", false}, Meanwhile{"made a folder", true}}) {
        SCOPED_TRACE(m.name);
        saveTicket(g, g.fewestLines, "7");
        saveTicket(g, g.fewestLines, "8");
        savedMode(g);
        // The hook runs on every dialog. It skips input prompts, so it acts only at the yes/no
        // question, between the confirmation and the removal.
        ui.dialogs.onAsk = [&](const ScriptedDialogs::Asked& a) {
            if (a.isInput) return;
            std::filesystem::remove(seven);
            if (m.folder) std::filesystem::create_directory(seven);
        };
        deleteTicket("7", Answer::Yes);
        // The hook captures `m` and `seven` by reference, so it is cleared before they go out of
        // scope.
        ui.dialogs.onAsk = nullptr;

        EXPECT_EQ(ui.messages(), Texts{"Are you sure you want to delete Ticket " + seven});
        EXPECT_EQ(ui.label("LblSaved").caption, seven + " could not be Deleted");
        EXPECT_TRUE(ui.shown("LblSaved"));
        // The list shows what is really there: 7 is gone, or is a folder that is not listed, and 8
        // remains.
        EXPECT_EQ(items("LstLottoTicket"), Texts{eight});
        EXPECT_EQ(std::filesystem::is_directory(seven), m.folder);
        std::filesystem::remove(seven);
    }
}

// Whether the ticket is there cannot be told (a loop of links, in place of a
// failing disk): nothing is asked or deleted, and the delete says so.
TEST_P(DeletingOn, ATicketThatCannotBeProbedIsNeitherAskedAboutNorDeleted) {
    const CheckingGame& g = GetParam();
    const std::string seven = g.prefix + std::string("7");
    saveTicket(g, g.fewestLines, "8");
    savedMode(g);
    // A link to itself makes any probe of the name fail, so existence cannot be decided.
    std::filesystem::create_symlink(seven, seven);
    deleteTicket("7", Answer::Yes);
    // No question is asked, because the probe failed before the confirmation.
    EXPECT_EQ(ui.messages(), Texts{});
    EXPECT_EQ(ui.label("LblSaved").caption, seven + " could not be Deleted");
    EXPECT_TRUE(ui.shown("LblSaved"));
    EXPECT_TRUE(std::filesystem::is_symlink(seven));
    EXPECT_EQ(items("LstLottoTicket"), Texts{g.prefix + std::string("8")});
}

INSTANTIATE_TEST_SUITE_P(Games, DeletingOn, ::testing::ValuesIn(checkingGames),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Faults ----------------------------------------------------------------

class SavingOn : public TicketFiles, public ::testing::WithParamInterface<CheckingGame> {};

TEST_P(SavingOn, AnEmptyAnswerChangesNothing) {
    const CheckingGame& g = GetParam();
    typeTicket(g, g.fewestLines);
    const Texts before = look(ui.form());
    // No answers are scripted, so the prompt is answered as Cancel at once.
    save({});
    EXPECT_EQ(look(ui.form()), before);
    EXPECT_EQ(ui.messages(), Texts{});
    // Only the starting draw files remain.
    EXPECT_EQ(snapshot().size(), 2u);
}

// An answer that would make the name a path: refused and asked again; nothing
// written, not even into folders that such a path would reach.
TEST_P(SavingOn, AnswersThatWouldMakeAPathAreRefusedAndNothingIsWritten) {
    const CheckingGame& g = GetParam();
    // These folders exist so that an answer turned into a path would have somewhere to write. The
    // emptiness checks below prove it did not.
    std::filesystem::create_directory(g.prefix + std::string(".."));
    std::filesystem::create_directory(g.prefix + std::string("a"));
    typeTicket(g, g.fewestLines);
    const auto before = snapshot();
    // "\x1a" is a character beyond Latin-1 as the input box gives it.
    for (const char* answer : {"../x", "a/b", "..", "7\x01", "7\\8", "7:8", "8\x1a", "\x1a"}) {
        // Each answer is followed by "1769" and then Cancel. The expected messages are the
        // character refusal for the answer and the number refusal for "1769".
        save({answer, "1769"});
        EXPECT_EQ(ui.messages(),
                  (Texts{"The Ticket Number cannot hold that character", "You Must enter the Ticket Number"}))
            << answer;
    }
    // Comparing the whole folder also covers any file a path answer might have created beside the
    // folders.
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(std::filesystem::is_empty(g.prefix + std::string("..")));
    EXPECT_TRUE(std::filesystem::is_empty(g.prefix + std::string("a")));
    EXPECT_TRUE(ui.shown("BtnSaveTicket"));
    EXPECT_FALSE(ui.shown("LblSaved"));
}

// A control character (C0, DEL, or C1 as the input box gives it in Latin-1)
// would make a file that no list shows and no delete reaches: refused as the
// other characters a name cannot hold. The delete finds nothing by one either,
// not even a file of that name left by an earlier version.
TEST_P(SavingOn, ControlCharactersInTheTicketNumberAreRefusedAndNeverDeleteAnything) {
    const CheckingGame& g = GetParam();
    // This name holds a character that the save refuses. It is written directly, as a file already
    // in the folder.
    const std::string odd = g.prefix + std::string("7\x85");
    put(odd, "left by an earlier version");
    typeTicket(g, g.fewestLines);
    const auto before = snapshot();
    // These cover C0, DEL and C1 characters, including the one in the existing file's name.
    for (const char* answer : {"7\x01", "7\x1f", "7\x7f", "7\x80", "7\x85", "7\x9f"}) {
        save({answer, "1769"});
        EXPECT_EQ(ui.messages(),
                  (Texts{"The Ticket Number cannot hold that character", "You Must enter the Ticket Number"}))
            << testing::PrintToString(std::string(answer));
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(ui.shown("BtnSaveTicket"));

    savedMode(g);
    deleteTicket("7\x85", Answer::Yes);
    EXPECT_EQ(ui.messages(), Texts{});
    // The delete reports the name as not existing and leaves the file alone, as the unchanged
    // snapshot shows.
    EXPECT_EQ(ui.label("LblSaved").caption, odd + " does not exist");
    EXPECT_EQ(snapshot(), before);
}

// A folder of the ticket's name: the replacing rename fails even for root.
TEST_P(SavingOn, AFailedWriteSaysSoKeepsWhatWasThereAndTheTicketCanBeSavedAgain) {
    const CheckingGame& g = GetParam();
    const std::string seven = g.prefix + std::string("7");
    // With a non-empty folder under the ticket's name, writing the file must fail.
    std::filesystem::create_directory(seven);
    put(seven + "/inside", "old");
    // The last-ticket file names another ticket, so the test can check that a failed save leaves
    // it alone.
    put("TicketNumber", "Lotto # 1\r\n");
    typeTicket(g, g.fewestLines);
    const Texts before = look(ui.form());
    save({"7"});

    EXPECT_EQ(ui.messages(), Texts{"Ticket " + seven + " could not be saved"});
    EXPECT_EQ(look(ui.form()), before) << "still the ticket-complete state";
    EXPECT_EQ(get(seven + "/inside"), "old");
    EXPECT_EQ(get("TicketNumber"), "Lotto # 1\r\n") << "names no ticket that was not stored";
    // No temporary file may be left in the folder after the failure.
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }

    // The screen is still in the ticket-complete state, so the same ticket can be saved under
    // another number.
    save({"8"});
    EXPECT_EQ(ui.label("LblSaved").caption, "Ticket " + g.prefix + "8 Has been Saved");
    EXPECT_TRUE(std::filesystem::is_regular_file(g.prefix + std::string("8")));
}

INSTANTIATE_TEST_SUITE_P(Games, SavingOn, ::testing::ValuesIn(checkingGames),
                         [](const auto& info) { return std::string(info.param.name); });

// A ticket file changed or removed after the list was filled: a message, and
// the ticket already on display, the list and the file stay as they were.
struct BadFile {
    const char* name;
    CheckingGame game;
    // The bytes to write in place of ticket 7's file, or nullptr to remove the file.
    const char* bytes;  // nullptr: removed
};
void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

class OpeningABadFile : public TicketFiles, public ::testing::WithParamInterface<BadFile> {};

TEST_P(OpeningABadFile, SaysItCouldNotBeOpenedAndChangesNothing) {
    const BadFile& b = GetParam();
    const CheckingGame& g = b.game;
    saveTicket(g, g.fewestLines, "1");
    saveTicket(g, g.fewestLines, "7");
    savedMode(g);
    // Ticket 1 is opened first, so there is a displayed ticket and data that the failed open must
    // leave alone.
    openTicket(g.prefix + std::string("1"));
    const std::string seven = g.prefix + std::string("7");
    // The file is changed after the list was filled, so its name is still listed and can be
    // picked.
    putOrRemove(seven, b.bytes);
    const auto files = snapshot();
    const Texts before = look(ui.form());
    const CheckingData data1 = data(g);

    openTicket(seven);
    EXPECT_EQ(ui.messages(), Texts{"Ticket " + seven + " could not be opened"});
    EXPECT_EQ(look(ui.form()), before);
    EXPECT_EQ(snapshot(), files);
    // The line count, numbers and name must all still be ticket 1's.
    EXPECT_EQ(data(g).NoOfLines, data1.NoOfLines);
    EXPECT_EQ(data(g).TicketNums, data1.TicketNums);
    EXPECT_EQ(data(g).TicketName, data1.TicketName);
}

// Each row breaks one rule of the format. " 3 " is below Lotto's shown counts and " 13 " is above
// Strike's. One numbers line has 47 characters for 48 fields. Another holds a field above 40. One
// Powerball line has six characters for four lines, and another has a field above 08.
INSTANTIATE_TEST_SUITE_P(
    Files, OpeningABadFile,
    ::testing::Values(
        BadFile{"Removed", lottoGame, nullptr}, BadFile{"Empty", lottoGame, ""},
        BadFile{"LineCountNotANumber", lottoGame, "four\r\nLotto # 7\r\n 010203040506\r\n"},
        BadFile{"LineCountBelowTheButtons", lottoGame, " 3 \r\nLotto # 7\r\n 010203040506010203040506010203040506\r\n"},
        BadFile{"LineCountAboveTheButtons", strikeGame,
                " 13 \r\nStrike # 7\r\n 0102030405060708091011121314151617181920212223"
                "2425262728293031323334353637383940010203040506070809\r\n"},
        BadFile{"NumbersLineShort", lottoGame,
                " 4 \r\nLotto # 7\r\n 01020304050601020304050601020304050601020304050\r\n"},
        BadFile{"NumbersLineMissing", strikeGame, " 1 \r\nStrike # 7\r\n"},
        BadFile{"FieldAbove40", strikeGame, " 1 \r\nStrike # 7\r\n 01024104\r\n"},
        BadFile{"PowerballLineMissing", powerballGame,
                " 4 \r\nP-Ball # 7\r\n 010203040506010203040506010203040506010203040506\r\n"},
        BadFile{"PowerballLineShort", powerballGame,
                " 4 \r\nP-Ball # 7\r\n 010203040506010203040506010203040506010203040506\r\n010203\r\n"},
        BadFile{"PowerballAbove8", powerballGame,
                " 4 \r\nP-Ball # 7\r\n 010203040506010203040506010203040506010203040506\r\n01020309\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
