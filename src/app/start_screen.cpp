/*
 * Lays out the start screen and wires its three working buttons to moves through the App: the
 * start button goes to the main menu, the readme button to the info screen and the exit button
 * ends the program. build() adds and styles the controls and stores pointers to the buttons so
 * that the tab order can name them. The three game pictures get no click handler.
 */
#include "app/start_screen.h"

#include "app/design.h"

namespace ps {

void StartScreen::build(Form& f) {
    setUpWindow(f, 11910, 8625, false);

    // The sample ticket on its card, shadows first so that the card lies over them.
    decoration(f, "Label7", {720, 1080, 105, 5775}, colors::grey);
    decoration(f, "Label8", {705, 6780, 3150, 105}, colors::grey);
    decoration(f, "Label3", {820, 840, 3240, 5925}, colors::lightYellow, " ");
    document(f, "OLE5", {870, 900, 3135, 675}, "logo");
    document(f, "OLE6", {3795, 900, 165, 225}, "mark");
    document(f, "OLE7", {3810, 915, 165, 225}, "mark");
    cardHeading(f, "Label1", 1020, 1680);
    // The sample ticket is built from this screen's TextATxt and LineA arrays; in LineA the box of
    // row r and column c, both counted from 0, is 6r + c + 1, so row 1, column 2 is box 9.
    sampleTicket(f, 1140, 1575, 2220, " ", TextATxt, LineA);
    Label& prompt =
        label(f, "Label6", {3660, 3240, 2895, 255}, "Line E -- Enter the 6 Two Digit Numbers", colors::navy);
    // The colours are set after label() returns, so they override what it gave.
    prompt.fore = colors::white;
    prompt.border = Border::Single;
    picture(f, "Image1", {1140, 5160, 2370, 1320}, "banknotes");

    // The title side.
    Label& title = label(f, "Label2", {4860, 480, 6615, 855}, "Lotto Prizesifter");
    // A whole new Font replaces the label's font, while the check line below changes only size and
    // weight and keeps its family.
    title.font = Font{"Times New Roman", 36, true};
    title.transparent = true;
    document(f, "OLE3", {5940, 1560, 4095, 990}, "logo");
    document(f, "OLE8", {9720, 1605, 285, 225}, "mark");
    document(f, "OLE1", {9780, 1575, 225, 225}, "mark");
    Label& check = label(f, "Label5", {5880, 3720, 4215, 375}, "Check your Lotto tickets for prizes");
    check.font.size = 12;
    check.font.bold = true;
    check.align = Align::Right;

    // The game pictures are decoration: they take the focus but do nothing.
    BtnPowerBall = &pictureButton(f, "BtnPowerBall", {6840, 4320, 2535, 735}, "powerball", "PRESS ENTER");
    Btn1Lotto = &pictureButton(f, "Btn1Lotto", {5880, 5520, 1575, 735}, "lotto", "PRESS ENTER");
    Btn2Strike = &pictureButton(f, "Btn2Strike", {8640, 5520, 1575, 735}, "strike", "PRESS ENTER");

    // Built with addButton rather than plainButton, so each property is set here by hand.
    BtnStart = &f.addButton("BtnStart");
    BtnStart->place(5880, 6840, 4335, 615);
    BtnStart->caption = "Press &Enter to Start";
    BtnStart->tooltip = "Press Enter to start Prizesifter";
    BtnStart->back = colors::red;
    BtnStart->font.size = 13.5;
    BtnStart->font.italic = true;
    // The handler captures this and reaches the screen through it when the form runs the click.
    BtnStart->onClick = [this] { BtnStart_Click(); };

    CmdReadme = &plainButton(f, "CmdReadme", {5880, 7920, 1095, 375}, "&Readme", "Please Readme");
    CmdReadme->onClick = [this] { CmdReadme_Click(); };
    CmdForm1Exit = &plainButton(f, "CmdForm1Exit", {9120, 7920, 1095, 375}, "E&xit", "Exit Prizesifter");
    CmdForm1Exit->flat = true;
    CmdForm1Exit->onClick = [this] { CmdForm1Exit_Click(); };

    // The start button first: it holds the focus when the screen opens.
    f.setTabOrder({BtnStart, BtnPowerBall, Btn1Lotto, CmdReadme, CmdForm1Exit, Btn2Strike});
}

// The screen being left is passed along with the id of the one to show.
void StartScreen::BtnStart_Click() { app().moveTo(ScreenId::MainMenu, *this); }

void StartScreen::CmdReadme_Click() { app().moveTo(ScreenId::Info, *this); }

// Exit ends the program through the App rather than moving to another screen.
void StartScreen::CmdForm1Exit_Click() { app().end(); }

}  // namespace ps
