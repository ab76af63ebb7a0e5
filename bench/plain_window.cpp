/*
 * PlainDesign copies a screen's design out of the program's model into plain records, and build()
 * turns those records into stock Qt widgets. The constructor shows the screen once in a headless
 * App and copies each control's kind, place, visibility, font, colours, text, list items and
 * picture before closing it again. All reading of the model therefore happens before build(), so a
 * run that times only build() and the first frame leaves that reading out. The window that build()
 * returns is named "plain", the name that bench.cpp's childPlain waits for.
 */
#include "bench/plain_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include "app/dialogs.h"
#include "app/form.h"
#include "app/qt/control_widget.h"
#include "app/qt/look.h"
#include "resources/pictures.h"

namespace ps::bench {

// One control as build() needs it. The text, items and picture fields are filled only for the
// kinds that carry them and are left empty otherwise.
struct PlainDesign::Control {
    Kind kind = Kind::Label;
    QRect place;
    bool visible = false;
    QString text;
    QFont font;
    QColor back, fore;
    QStringList items;
    QPixmap picture;
};

// The form is read while the screen is shown. Nothing points back into it once close() and
// collect() have run, because every value is copied into controls_.
PlainDesign::PlainDesign(ScreenId id) {
    ScriptedDialogs dialogs;
    App app(dialogs);
    Screen& s = app.screen(id);
    app.show(s);
    const Form& f = *s.form();
    client_ = QSize(toPixels(f.clientWidth), toPixels(f.clientHeight));
    back_ = toQColor(f.back);
    for (const auto& c : f.controls()) {
        Control p;
        p.kind = c->kind();
        p.place = pixelRect(*c);
        p.visible = c->visible();
        p.font = toQFont(c->font);
        p.back = toQColor(c->back);
        p.fore = toQColor(c->fore);
        // Only text boxes, labels and buttons take text, and only list boxes take items. Any other
        // kind keeps an empty text.
        switch (c->kind()) {
            case Kind::TextBox: p.text = toQString(static_cast<const TextBox&>(*c).text()); break;
            case Kind::Label: p.text = toQString(static_cast<const Label&>(*c).caption); break;
            case Kind::Button: p.text = toQString(static_cast<const Button&>(*c).caption); break;
            case Kind::ListBox:
                for (const auto& item : static_cast<const ListBox&>(*c).items()) p.items.append(toQString(item));
                break;
            default: break;
        }
        const ShownPicture shown = shownPicture(*c);
        // A control without a shown picture keeps a null pixmap. build() then gives a button no
        // icon and a picture label nothing to show.
        if (!shown.name.empty()) p.picture = ps::picture(shown.name, shown.size);
        controls_.push_back(std::move(p));
    }
    app.close(s);
    app.collect();
}

PlainDesign::~PlainDesign() = default;

// The caller owns the returned window. Every widget is made with the window as its parent, so
// deleting the window deletes them all.
QWidget* PlainDesign::build() const {
    auto* window = new QWidget;
    window->setObjectName("plain");
    window->setFixedSize(client_);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, back_);
    window->setPalette(pal);
    for (const Control& c : controls_) {
        QWidget* w = nullptr;
        switch (c.kind) {
            case Kind::TextBox: w = new QLineEdit(c.text, window); break;
            case Kind::Label: w = new QLabel(c.text, window); break;
            case Kind::Button: {
                auto* b = new QPushButton(c.text, window);
                if (!c.picture.isNull()) {
                    b->setIcon(c.picture);
                    // The icon is sized to the whole control, so the picture fills the button.
                    b->setIconSize(c.place.size());
                }
                w = b;
                break;
            }
            case Kind::ListBox: {
                auto* l = new QListWidget(window);
                l->addItems(c.items);
                w = l;
                break;
            }
            case Kind::Picture:
            case Kind::Document: {
                auto* l = new QLabel(window);
                l->setPixmap(c.picture);
                w = l;
                break;
            }
        }
        // The same back and fore colours are set for each palette role. Each widget kind can then
        // take its colours from whichever role it paints with.
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c.back);
        p.setColor(QPalette::Base, c.back);
        p.setColor(QPalette::Button, c.back);
        p.setColor(QPalette::WindowText, c.fore);
        p.setColor(QPalette::Text, c.fore);
        p.setColor(QPalette::ButtonText, c.fore);
        w->setPalette(p);
        // Without auto-fill, labels would not paint their Window colour and would show the form's
        // background instead.
        w->setAutoFillBackground(true);
        w->setFont(c.font);
        w->setGeometry(c.place);
        // Hidden controls are still made and placed, so their cost is part of the window's making.
        if (!c.visible) w->hide();
    }
    return window;
}

}  // namespace ps::bench
