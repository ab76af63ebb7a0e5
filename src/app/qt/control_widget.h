#pragma once
// One model control drawn as a child widget. It paints only from a copy of
// the model's properties taken at the last sync, so a window never shows a
// control half-way through a handler, and it never takes the keyboard focus:
// the window keeps it and the model decides which control it belongs to.
// Text boxes are drawn here rather than by QLineEdit: the model owns the text,
// the cursor and the change handler, and a line edit would keep its own.
// Assistive technology is told the same (controlAccessible).

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "app/form.h"

class QAccessibleInterface;
class QScrollBar;

namespace ps {

class QtHost;

// Where a control of this kind and look shows its picture, within `rect`.
QRect pictureArea(Kind kind, bool flat, Border border, const QRect& rect);

// The picture a control shows (no name for none) and its size as drawn.
struct ShownPicture {
    std::string name;
    QSize size;
};
ShownPicture shownPicture(const Control& c);

// A control widget as assistive technology sees it, from its last sync: role,
// name, states and a list's items. nullptr for any other object.
QAccessibleInterface* controlAccessible(QObject* object);

class ControlWidget : public QWidget {
public:
    ControlWidget(QtHost& host, Form& form, Control& control, QWidget* parent);

    // Reads the model. Called by the host only while the form is open.
    // True when the control's place, visibility or opacity changed: what
    // decides whether it is in sight.
    bool sync();

    // The character position nearest to x (widget coordinates) in a text box.
    int cursorAt(int x) const;
    // The list row at y (widget coordinates), or -1 outside the items.
    int rowAt(int y) const;
    int visibleRows() const;

    // A shadow, card or strip: assistive technology is not told of it.
    bool decorative() const { return access_.decorative; }
    // As of the last sync: shown; its back painted, hiding what lies under
    // it; its place in the window.
    bool shown() const { return look_.visible; }
    bool opaque() const { return !look_.transparent; }
    const QRect& place() const { return look_.geometry; }
    // Shown and not wholly under another control: what a sighted user can
    // see, and so all that assistive technology may reach. The window decides.
    bool inSight() const { return inSight_; }
    void setInSight(bool v) { inSight_ = v; }
    // Assistive technology may act on it as a click would: in sight, and no
    // box blocks the window.
    bool actionable() const;
    // Presses a button as a click does, gives the control the model's focus,
    // or clicks a list's item, once the current event is done: a request
    // from assistive technology is answered before a handler opens a box.
    void pressLater();
    void focusLater();
    void clickItemLater(int row);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // They read the look the last sync took.
    friend class ControlAccessible;
    friend class ListItemAccessible;

    // Where a control stands in the model, in twips.
    struct Twips {
        int left = 0, top = 0, width = 0, height = 0;
        bool operator==(const Twips&) const = default;
    };

    // What a control shows, kept twice: `Seen` holds the model's values as
    // the last sync saw them, unconverted, because a window has some 600
    // controls and every event brings them all in step, so an unchanged
    // control must cost a compare, not a conversion; `Look` holds the same
    // values converted for drawing and for assistive technology.
    template <class Rect, class Colour, class Text, class Items>
    struct Shown {
        Rect geometry;
        bool visible = false;
        Colour back, fore;
        bool transparent = false;
        Font font;  // as the model gives it: the face is looked up only when first drawn,
                    // so that making a window never waits on the font database
        Align align = Align::Left;
        Border border = Border::None;
        bool flat = false;
        Text text;  // text, caption
        std::string picture;
        Items items;
        int listIndex = -1;
        int topIndex = 0;
        bool focused = false;
        int cursor = 0;
        bool wordWrap = false;
        bool multiLine = false;
        bool locked = false;
        Text tooltip;
        Text description;  // what the colours say, in words
        bool operator==(const Shown&) const = default;
    };
    using Look = Shown<QRect, QColor, QString, QStringList>;
    using Seen = Shown<Twips, Color, std::string, std::vector<std::string>>;

    // Runs `input` on the control through the host once the current event is done.
    void feedLater(std::function<void(Form&, Control&)> input);

    // True when the control still has the values of `seen_`; else takes them.
    bool unchanged();

    // The look of `seen_`.
    Look read() const;
    const QFont& drawFont() const;
    QFont fittedFont() const;
    int borderWidth() const;
    QRect innerRect() const;
    QRect itemsRect() const;
    int rowHeight() const;
    void layoutList();
    void scrollListTo(int top);
    // Tells assistive technology what the last sync changed.
    void announceChanges(const Look& before) const;

    void paintTextBox(QPainter& p);
    void paintLabel(QPainter& p);
    void paintButton(QPainter& p);
    void paintList(QPainter& p);
    void paintPicture(QPainter& p);
    void paintBorder(QPainter& p);

    QtHost& host_;
    Form* form_;        // used only through the host, which checks it is still open
    Control* control_;  // likewise
    const Kind kind_;
    // What a screen reader is told beyond the look; the label's widget is found at the first sync.
    const Control::Accessible access_;
    QPointer<QWidget> labelWidget_;
    Look look_;
    // The look's font, narrowed where a caption would not fit its box; made when first needed.
    mutable QFont drawFont_;
    mutable bool fontReady_ = false;
    bool synced_ = false;
    bool inSight_ = false;
    Seen seen_;
    QScrollBar* scroll_ = nullptr;
    int wheelRest_ = 0;
};

}  // namespace ps
