#include "app/start_screen.h"

#include <string>

#include "app/info_screen.h"
#include "draws/main_menu.h"

namespace ps {

namespace {

Label& label(Form& f, const std::string& name, int left, int top, int width, int height, const std::string& caption,
             Color back = colors::buttonFace) {
    Label& l = f.addLabel(name);
    l.place(left, top, width, height);
    l.caption = caption;
    l.back = back;
    return l;
}

void document(Form& f, const std::string& name, int left, int top, int width, int height, const std::string& doc) {
    DocumentBox& d = f.addDocument(name);
    d.place(left, top, width, height);
    d.document = doc;
}

// The sample ticket's boxes only show: no tab stops, and locked so that a
// click cannot change them.
TextBox& sampleBox(Form& f, const std::string& name, int index, int left, int top, const std::string& text) {
    TextBox& t = f.addTextBox(name, index);
    t.place(left, top, 300, 250);
    t.tabStop = false;
    t.locked = true;
    t.setText(text);
    return t;
}

// The game pictures are decoration: they take the focus but do nothing.
Button& pictureButton(Form& f, const std::string& name, int left, int top, int width, const std::string& picture) {
    Button& b = f.addButton(name);
    b.place(left, top, width, 735);
    b.picture = picture;
    b.tooltip = "PRESS ENTER";
    return b;
}

Button& plainButton(Form& f, const std::string& name, int left, const std::string& caption,
                    const std::string& tooltip) {
    Button& b = f.addButton(name);
    b.place(left, 7920, 1095, 375);
    b.caption = caption;
    b.tooltip = tooltip;
    b.back = colors::lightYellow;
    b.font.bold = true;
    return b;
}

}  // namespace

void StartScreen::build(Form& f) {
    f.caption = "Prizesifter";
    f.icon = "icon";
    f.clientWidth = 11910;
    f.clientHeight = 8625;
    f.sizable = false;

    TextATxt.clear();
    LineA.clear();

    // The sample ticket on its card, shadows first so that the card lies over them.
    label(f, "Label7", 720, 1080, 105, 5775, {}, colors::grey);
    label(f, "Label8", 705, 6780, 3150, 105, {}, colors::grey);
    label(f, "Label3", 820, 840, 3240, 5925, " ", colors::lightYellow);
    document(f, "OLE5", 870, 900, 3135, 675, "logo");
    document(f, "OLE6", 3795, 900, 165, 225, "mark");
    document(f, "OLE7", 3810, 915, 165, 225, "mark");
    Label& heading = label(f, "Label1", 1020, 1680, 2775, 375, "Lotto Prizesifter", colors::lightYellow);
    heading.font.size = 13.5;
    heading.align = Align::Center;

    static const char* const letters[] = {"A.", "B.", "C.", "D.", "E.", "F.", "G.", "H.", "J.", "K."};
    for (int r = 0; r < 10; ++r) {
        TextBox& t = sampleBox(f, "TextATxt", r + 1, 1140, 2220 + 255 * r, letters[r]);
        t.back = colors::lightYellow;
        t.font.bold = true;
        TextATxt.set(r + 1, &t);
    }
    // Five lines: line r runs from r + 1 to r + 6; the last is half typed.
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 6; ++c) {
            const bool typed = r < 4 || c < 3;
            const int n = r + c + 1;
            std::string text = typed ? (n < 10 ? "0" : "") + std::to_string(n) : " ";
            TextBox& t = sampleBox(f, "LineA", 6 * r + c + 1, 1575 + 300 * c, 2220 + 255 * r, text);
            t.border = Border::Single;
            t.align = Align::Center;
            LineA.set(6 * r + c + 1, &t);
        }
    }
    Label& prompt = label(f, "Label6", 3660, 3240, 2895, 255, "Line E -- Enter the 6 Two Digit Numbers", colors::navy);
    prompt.fore = colors::white;
    prompt.border = Border::Single;
    Picture& notes = f.addPicture("Image1");
    notes.place(1140, 5160, 2370, 1320);
    notes.picture = "banknotes";
    notes.stretch = true;

    // The title side.
    Label& title = label(f, "Label2", 4860, 480, 6615, 855, "Lotto Prizesifter");
    title.font = Font{"Times New Roman", 36, true};
    title.transparent = true;
    document(f, "OLE3", 5940, 1560, 4095, 990, "logo");
    document(f, "OLE8", 9720, 1605, 285, 225, "mark");
    document(f, "OLE1", 9780, 1575, 225, 225, "mark");
    Label& check = label(f, "Label5", 5880, 3720, 4215, 375, "Check your Lotto tickets for prizes");
    check.font.size = 12;
    check.font.bold = true;
    check.align = Align::Right;

    BtnPowerBall = &pictureButton(f, "BtnPowerBall", 6840, 4320, 2535, "powerball");
    Btn1Lotto = &pictureButton(f, "Btn1Lotto", 5880, 5520, 1575, "lotto");
    Btn2Strike = &pictureButton(f, "Btn2Strike", 8640, 5520, 1575, "strike");

    BtnStart = &f.addButton("BtnStart");
    BtnStart->place(5880, 6840, 4335, 615);
    BtnStart->caption = "Press &Enter to Start";
    BtnStart->tooltip = "Press Enter to start Prizesifter";
    BtnStart->back = colors::red;
    BtnStart->font.size = 13.5;
    BtnStart->font.italic = true;
    BtnStart->onClick = [this] { BtnStart_Click(); };

    CmdReadme = &plainButton(f, "CmdReadme", 5880, "&Readme", "Please Readme");
    CmdReadme->onClick = [this] { CmdReadme_Click(); };
    CmdForm1Exit = &plainButton(f, "CmdForm1Exit", 9120, "E&xit", "Exit Prizesifter");
    CmdForm1Exit->flat = true;
    CmdForm1Exit->onClick = [this] { CmdForm1Exit_Click(); };

    // The start button first: it holds the focus when the screen opens.
    f.setTabOrder({BtnStart, BtnPowerBall, Btn1Lotto, CmdReadme, CmdForm1Exit, Btn2Strike});
}

void StartScreen::BtnStart_Click() { app().moveTo<MainMenu>(*this); }

void StartScreen::CmdReadme_Click() { app().moveTo<InfoScreen>(*this); }

void StartScreen::CmdForm1Exit_Click() { app().end(); }

}  // namespace ps
