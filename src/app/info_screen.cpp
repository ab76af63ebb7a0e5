/*
 * Builds the welcome window at a fixed size. It shows a logo and a bordered title, then a white
 * panel of instruction paragraphs under underlined headings. Below those come a Disclaimer button,
 * a hidden disclaimer with two hidden ownership notices, the contact documents and a Start button.
 * The local helpers give headings, panel text and notices their look on top of the design's label
 * and placement calls. CmdDisclaimer_Click makes the three hidden controls visible, and nothing
 * here hides them again. BtnStart_Click hands the window over to the start screen through the app.
 */
#include "app/info_screen.h"

#include <string>

#include "app/design.h"

namespace ps {

namespace {

// A heading: underlined, standing on whatever lies behind it.
Label& heading(Form& f, const std::string& name, const Place& p, const std::string& caption) {
    Label& l = label(f, name, p, caption);
    l.font.underline = true;
    // Transparent, so whatever lies behind the heading shows through it, whether that is the white
    // panel or the form's button face.
    l.transparent = true;
    return l;
}

// Running text on the white panel.
Label& text(Form& f, const std::string& name, const Place& p, const std::string& caption) {
    // The white back matches the panel Label1, so the running text blends into it.
    return label(f, name, p, caption, colors::white);
}

// An ownership notice: shown only with the disclaimer; display only.
TextBox& notice(Form& f, const std::string& name, int top, int width, int height, const std::string& words) {
    TextBox& t = f.addTextBox(name);
    t.place(1680, top, width, height);
    t.back = colors::lightGrey;
    // Locked and out of the tab walk, the notice can only be read, never typed into.
    t.locked = true;
    t.tabStop = false;
    // No change handler is set on the box, so the handler run by setText does nothing here.
    t.setText(words);
    // The notice stays hidden until CmdDisclaimer_Click shows it.
    t.setVisible(false);
    return t;
}

}  // namespace

void InfoScreen::build(Form& f) {
    // 11910 by 8625 twips is 794 by 575 pixels, at 15 twips to a pixel.
    setUpWindow(f, 11910, 8625, false);

    document(f, "OLE4", {1560, 120, 3735, 915}, "logo");
    document(f, "OLE3", {5050, 130, 195, 195}, "mark");
    Label& welcome = label(f, "Label5", {1560, 1200, 5040, 495}, "Welcome to Prizesifter");
    welcome.font.size = 18;
    welcome.font.bold = true;
    welcome.align = Align::Center;
    welcome.border = Border::Single;
    welcome.transparent = true;

    // The white panel first: the texts lie on it.
    decoration(f, "Label1", {1485, 1920, 8700, 4575}, colors::white).border = Border::Single;
    Label& instructions = heading(f, "Label7", {1680, 2040, 1215, 225}, "Instructions");
    instructions.font.size = 9.75;
    instructions.font.bold = true;
    text(f, "Label14", {1680, 2400, 8295, 615},
         "This program is set up to run on a screen resolution of 800x600 High Colour [16 Bit]. If your computer is "
         "in 640x480 pixels  mode, you will have to change the screen resolution -  Right click the mouse on the "
         "desktop - select properties, settings and change the screen area slider to 800x600 pixels.");
    text(f, "Label4", {1680, 3045, 8205, 195},
         "If you are not using a mouse, you can use the Tab key to move through the options, or use Alt + "
         "underscored letter. ");
    heading(f, "Label9", {1680, 3360, 615, 195}, " NOTE");
    text(f, "Label8", {1680, 3600, 8175, 390},
         "As the cursor is controlled by programming, clicking the mouse arrow over the number boxes will have no "
         "effect.  You do not need to use the Enter Key as the cursor advances automatically to the next square.");
    heading(f, "Label2", {1680, 4200, 1095, 255}, "UNINSTALL");
    text(f, "Label11", {1680, 4440, 8175, 615},
         "To Uninstall Prizesifter, select Settings/Control  Panel from the Windows Start menu and double click the "
         "icon labelled Add/Remove Programs. \"Prizesifter\" will appear in the list of applications for removal. "
         "Click the Add/Remove command button, and the removal will begin.");
    heading(f, "Label12", {1680, 5160, 1095, 255}, "COPYRIGHT");
    text(f, "Label13", {1680, 5400, 8415, 495},
         "Prizesifter is protected by copyright. Please do not make or pass on illegal copies of this program.");

    // The form owns the button, and the pointer stays usable for as long as the form lives.
    CmdDisclaimer = &f.addButton("CmdDisclaimer");
    CmdDisclaimer->place(1680, 6000, 1215, 375);
    CmdDisclaimer->caption = "&Disclaimer";
    CmdDisclaimer->back = colors::lightGrey;
    CmdDisclaimer->font.size = 9.75;
    // The handler captures this screen, so a click runs its member function.
    CmdDisclaimer->onClick = [this] { CmdDisclaimer_Click(); };

    Label6 = &label(f, "Label6", {1680, 6600, 8160, 585},
                    "No Warranty is given or implied with this program. The owners accept no liability or "
                    "responsibility whatsoever with the results given by this program, as they have no control over "
                    "the data being entered. To all intents and purposes this program has been thoroughly tested and "
                    "performs to the specifications the author set out to achieve.");
    // The disclaimer is built now but only shown by the Disclaimer button.
    Label6->setVisible(false);
    Text2 = &notice(f, "Text2", 7320, 8295, 585,
                    "Prizesifter is the property of the makers of Prizesifter, who keep all rights to it.");
    Text2->multiLine = true;  // its text starts at the top, clear of Text3 below
    // Text3 starts at 7515, inside Text2's span from 7320 to 7905. Made later, it lies on top of
    // Text2's lower part.
    Text3 = &notice(f, "Text3", 7515, 4335, 200, "Its source belongs to the makers of Prizesifter.");

    heading(f, "LblEmail", {1680, 7920, 1095, 255}, "E-mail address");
    document(f, "OLE1", {1680, 8160, 2175, 315}, "maillink");
    heading(f, "LblWebSite", {8085, 7920, 615, 195}, "Website");
    document(f, "OLE6", {8085, 8160, 2295, 255}, "weblink");

    BtnStart = &f.addButton("BtnStart");
    BtnStart->place(5160, 8040, 1215, 375);
    BtnStart->caption = "&Start";
    BtnStart->tooltip = "Start Prizesifter";
    BtnStart->back = colors::lightYellow;
    BtnStart->onClick = [this] { BtnStart_Click(); };

    // Start and then Disclaimer lead the tab order, and every other control follows in its own
    // order.
    f.setTabOrder({BtnStart, CmdDisclaimer});
}

void InfoScreen::CmdDisclaimer_Click() {
    // All three are shown together, so the disclaimer and both notices always appear as one.
    Label6->setVisible(true);
    Text2->setVisible(true);
    Text3->setVisible(true);
}

// The whole screen passes to the start screen by way of the app.
void InfoScreen::BtnStart_Click() { app().moveTo(ScreenId::Start, *this); }

}  // namespace ps
