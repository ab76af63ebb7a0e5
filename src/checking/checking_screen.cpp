#include "checking/checking_screen.h"

#include "app/design.h"

namespace ps {

namespace {

const CheckingParams lottoParams{
    .formName = "Prizesifter7b",
    .game = Game::Lotto,
    .leftPanel = {210, 120, 3000, 5925},
    .rightPanel = {8680, 120, 3000, 5925},
    .leftStrip = {120, 360, 90, 5790},
    .leftFloor = {210, 6045, 2805, 105},
    .rightStrip = {11685, 360, 90, 5790},
    .rightFloor = {8880, 6045, 2805, 105},
    .leftLogo = {255, 165, 2895, 675},
    .leftMark = {2955, 165, 165, 225},
    .rightLogo = {8745, 165, 2895, 675},
    .rightMark = {11460, 165, 165, 195},
    .headingTop = 960,
    .titleName = "lblLotto",
    .titleText = "Lotto",
    .titleBack = colors::darkBlue,
    .titleFore = colors::white,
    .titleLeft = 5160,
    .titleWidth = 1575,
    .prizesText = "LOTTO PRIZES",
    .prizesLeft = 8970,
    .prizesTop = 1035,
    .prizesWidth = 2415,
    .image1 = {450, 5280, 1050, 600},
    .image2 = {1890, 5280, 975, 615},
    .image3 = {8970, 5280, 1050, 600},
    .image4 = {10290, 5280, 975, 615},
    .buttonLeft = 4320,
};

const CheckingParams strikeParams{
    .formName = "Prizesifter7c",
    .game = Game::Strike,
    .leftPanel = {210, 120, 3000, 5925},
    .rightPanel = {8685, 120, 3000, 5925},
    .leftStrip = {120, 360, 90, 5775},
    .leftFloor = {120, 6045, 2805, 105},
    .rightStrip = {11685, 360, 90, 5790},
    .rightFloor = {8880, 6045, 2805, 105},
    .leftLogo = {255, 165, 2895, 675},
    .leftMark = {2955, 165, 165, 225},
    .rightLogo = {8745, 165, 2895, 675},
    .rightMark = {11445, 165, 165, 225},
    .headingTop = 840,
    .titleName = "lblStrike",
    .titleText = "Strike",
    .titleBack = colors::yellow,
    .titleFore = colors::red,
    .titleLeft = 5160,
    .titleWidth = 1695,
    .prizesText = "STRIKE PRIZES",
    .prizesLeft = 8970,
    .prizesTop = 915,
    .prizesWidth = 2415,
    .image1 = {450, 5280, 1050, 600},
    .image2 = {1890, 5280, 1050, 615},
    .image3 = {8850, 5280, 1050, 600},
    .image4 = {10290, 5280, 1050, 615},
    .buttonLeft = 4320,
};

const CheckingParams powerballParams{
    .formName = "Prizesifter7e",
    .game = Game::Powerball,
    .leftPanel = {210, 120, 3075, 5925},
    .rightPanel = {8620, 120, 3075, 5925},
    .leftStrip = {120, 360, 90, 5790},
    .leftFloor = {210, 6045, 2805, 105},
    .rightStrip = {11700, 360, 90, 5790},
    .rightFloor = {8895, 6045, 2805, 105},
    .leftLogo = {240, 165, 3000, 675},
    .leftMark = {3045, 165, 165, 225},
    .rightLogo = {8670, 165, 3000, 675},
    .rightMark = {11475, 165, 165, 195},
    .headingTop = 840,
    .titleName = "lblPowerBall",
    .titleText = "Powerball",
    .titleBack = colors::green,
    .titleFore = colors::white,
    .titleLeft = 4650,
    .titleWidth = 2655,
    .prizesText = "LOTTO PRIZES",
    .prizesLeft = 9285,
    .prizesTop = 960,
    .prizesWidth = 1815,
    .image1 = {480, 5280, 1050, 600},
    .image2 = {1920, 5280, 975, 615},
    .image3 = {9000, 5280, 1050, 600},
    .image4 = {10320, 5280, 975, 615},
    .buttonLeft = 4250,
};

}  // namespace

LottoScreen::LottoScreen(App& app) : CheckingScreen(app, lottoParams) {}
StrikeScreen::StrikeScreen(App& app) : CheckingScreen(app, strikeParams) {}
PowerballScreen::PowerballScreen(App& app) : CheckingScreen(app, powerballParams) {}

void CheckingScreen::build(Form& f) {
    setUpWindow(f, 11880, 8595, true);

    // Strips first, so that the panels lie over them.
    label(f, "Label7", p_.leftStrip, {}, colors::grey);
    label(f, "Label8", p_.leftFloor, {}, colors::grey);
    label(f, "Label4", p_.rightStrip, {}, colors::grey);
    label(f, "Label5", p_.rightFloor, {}, colors::grey);
    label(f, "Label1", p_.leftPanel, " ", colors::lightYellow);
    label(f, "Label2", p_.rightPanel, " ", colors::lightYellow);

    // Logos and marks sit in containers with a blue back.
    document(f, "OLE5", p_.leftLogo, "logo").back = colors::blue;
    document(f, "OLE6", p_.leftMark, "mark").back = colors::blue;
    document(f, "OLE1", p_.rightLogo, "logo").back = colors::blue;
    document(f, "OLE2", p_.rightMark, "mark").back = colors::blue;

    cardHeading(f, "Label3", 330, p_.headingTop);

    Label& title = label(f, p_.titleName, {p_.titleLeft, 120, p_.titleWidth, 705}, p_.titleText, p_.titleBack);
    title.fore = p_.titleFore;
    title.font.size = 24;
    title.font.bold = true;
    title.font.italic = true;
    title.align = Align::Center;
    title.border = Border::Single;

    // A display box that the design leaves unlocked; nothing reads it back.
    TextBox& prizes = f.addTextBox("TxtLottoPrizes");
    prizes.place(p_.prizesLeft, p_.prizesTop, p_.prizesWidth, 285);
    prizes.back = colors::lightYellow;
    prizes.font = Font{"Arial", 12, true};
    prizes.align = Align::Center;
    prizes.flat = true;
    prizes.tabStop = false;
    prizes.setText(p_.prizesText);

    picture(f, "Image1", p_.image1, "banknotes");
    picture(f, "Image2", p_.image2, "coins");
    picture(f, "Image3", p_.image3, "banknotes");
    picture(f, "Image4", p_.image4, "coins");

    // The bottom row.
    BtnRestart = &plainButton(f, "BtnRestart", {p_.buttonLeft, 8040, 1085, 375}, "&Main Menu", "Restart Prizesifter");
    BtnRestart->onClick = [this] { BtnRestart_Click(); };
    CmdEnd = &plainButton(f, "CmdEnd", {p_.buttonLeft + 2280, 8040, 975, 375}, "E&xit", "Exit Prizesifter");
    CmdEnd->onClick = [this] { CmdEnd_Click(); };

    f.setTabOrder({BtnRestart, CmdEnd});
}

void CheckingScreen::BtnRestart_Click() { app().moveTo(ScreenId::MainMenu, *this); }

void CheckingScreen::CmdEnd_Click() { app().end(); }

}  // namespace ps
