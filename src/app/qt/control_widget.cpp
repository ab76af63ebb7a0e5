#include "app/qt/control_widget.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>
#include <QtWidgets/qdrawutil.h>

#include <algorithm>
#include <cmath>

#include "app/qt/form_window.h"
#include "app/qt/look.h"
#include "app/qt/qt_host.h"
#include "resources/pictures.h"

namespace ps {

namespace {

// The classic three-dimensional edges, in the system colours of the era the
// layout was designed for, whatever the control's own colour.
const QColor edgeHighlight(255, 255, 255);
const QColor edgeLight(212, 208, 200);
const QColor edgeShadow(128, 128, 128);
const QColor edgeDarkShadow(64, 64, 64);
const QColor listHighlight(0, 0, 128);

// Those colours in the roles qDrawWinButton and qDrawWinPanel draw the edges with.
const QPalette& edgePalette() {
    static const QPalette palette = [] {
        QPalette p;
        p.setColor(QPalette::Light, edgeHighlight);
        p.setColor(QPalette::Midlight, edgeLight);
        p.setColor(QPalette::Button, edgeLight);
        p.setColor(QPalette::Dark, edgeShadow);
        p.setColor(QPalette::Shadow, edgeDarkShadow);
        return p;
    }();
    return palette;
}

// The edges qDrawWinButton and qDrawWinPanel draw, pixel for pixel, as filled
// rectangles: drawn with pens they cost a screen of text boxes more than its
// text. Outer edge c1 above and left, c2 below and right; inner edge c3, c4.
// Other pixel ratios are left to Qt, which scales the edges its own way.
void edges(QPainter& p, const QRect& r, const QColor& c1, const QColor& c2, const QColor& c3, const QColor& c4) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w < 2 || h < 2) return;
    p.fillRect(x, y, 1, h - 1, c1);
    p.fillRect(x, y, w - 1, 1, c1);
    p.fillRect(x, y + h - 1, w, 1, c2);
    p.fillRect(x + w - 1, y, 1, h, c2);
    if (w <= 4 || h <= 4) return;
    p.fillRect(x + 1, y + 1, 1, h - 3, c3);
    p.fillRect(x + 1, y + 1, w - 3, 1, c3);
    p.fillRect(x + 1, y + h - 2, w - 2, 1, c4);
    p.fillRect(x + w - 2, y + 1, 1, h - 2, c4);
}

bool onePixelRatio(const QPainter& p) { return p.device()->devicePixelRatio() == 1.0; }

void raised(QPainter& p, const QRect& r) {
    if (!onePixelRatio(p)) return qDrawWinButton(&p, r, edgePalette(), false);
    edges(p, r, edgeHighlight, edgeDarkShadow, edgeLight, edgeShadow);
}
void sunken(QPainter& p, const QRect& r) {
    if (!onePixelRatio(p)) return qDrawWinPanel(&p, r, edgePalette(), true);
    edges(p, r, edgeShadow, edgeHighlight, edgeDarkShadow, edgeLight);
}
void frame(QPainter& p, const QRect& r, const QColor& c) { qDrawPlainRect(&p, r, c); }

// A one-pixel sunken edge, which none of Qt's helpers draws: shadow above and left, highlight below and right.
void thinSunken(QPainter& p, const QRect& r) {
    p.fillRect(r.left(), r.top(), r.width() - 1, 1, edgeShadow);
    p.fillRect(r.left(), r.top(), 1, r.height() - 1, edgeShadow);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, edgeHighlight);
    p.fillRect(r.right(), r.top(), 1, r.height(), edgeHighlight);
}

// The dotted focus rectangle inverts what lies under it, so it shows on any colour.
void focusRect(QPainter& p, const QRect& r) {
    if (r.width() < 2 || r.height() < 2) return;
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white, 1, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

Qt::Alignment horizontal(Align a) {
    switch (a) {
        case Align::Center: return Qt::AlignHCenter;
        case Align::Right: return Qt::AlignRight;
        case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// Lays a text box's text out in `inner` and gives where to draw it: a
// one-line box centres its line vertically, a box of several lines wraps.
QPointF layoutText(QTextLayout& tl, const QRect& inner, Align align, bool multiLine) {
    QTextOption opt(horizontal(align));
    opt.setWrapMode(multiLine ? QTextOption::WordWrap : QTextOption::NoWrap);
    tl.setTextOption(opt);
    tl.beginLayout();
    qreal y = 0;
    for (QTextLine line = tl.createLine(); line.isValid(); line = tl.createLine()) {
        line.setLineWidth(std::max(0, inner.width()));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    tl.endLayout();
    if (multiLine) return QPointF(inner.left(), inner.top());
    return QPointF(inner.left(), inner.top() + std::floor((inner.height() - y) / 2));
}

constexpr int textPadding = 2;

}  // namespace

QRect pictureArea(Kind kind, bool flat, Border border, const QRect& rect) {
    int inset = 0;
    if (kind == Kind::Button) {
        inset = flat ? 1 : 2;  // inside the bevel, focused or not
    } else if (border != Border::None) {
        inset = 1;
    }
    return rect.adjusted(inset, inset, -inset, -inset);
}

ShownPicture shownPicture(const Control& c) {
    ShownPicture out;
    switch (c.kind()) {
        case Kind::Button: out.name = static_cast<const Button&>(c).picture; break;
        case Kind::Picture: out.name = static_cast<const Picture&>(c).picture; break;
        case Kind::Document: out.name = static_cast<const DocumentBox&>(c).document; break;
        default: return out;
    }
    out.size = pictureArea(c.kind(), c.flat, c.border, QRect(QPoint(0, 0), pixelRect(c).size())).size();
    return out;
}

ControlWidget::ControlWidget(QtHost& host, Form& form, Control& control, QWidget* parent)
    : QWidget(parent),
      host_(host),
      form_(&form),
      control_(&control),
      kind_(control.kind()),
      access_(control.accessible) {
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString::fromStdString(control.id()));
    setObjectName(QString::fromStdString(control.id()));
    if (kind_ == Kind::ListBox) {
        scroll_ = new QScrollBar(Qt::Vertical, this);
        scroll_->setFocusPolicy(Qt::NoFocus);
        scroll_->hide();
        connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { scrollListTo(v); });
    }
}

ControlWidget::Look ControlWidget::read() const {
    const Seen& s = seen_;
    Look l;
    l.geometry = pixelRect(s.geometry.left, s.geometry.top, s.geometry.width, s.geometry.height);
    l.visible = s.visible;
    l.back = toQColor(s.back);
    l.fore = toQColor(s.fore);
    l.transparent = s.transparent;
    l.font = s.font;
    l.align = s.align;
    l.border = s.border;
    l.flat = s.flat;
    l.text = toQString(s.text);
    l.picture = s.picture;
    l.items.reserve(static_cast<qsizetype>(s.items.size()));
    for (const auto& item : s.items) l.items.append(toQString(item));
    l.listIndex = s.listIndex;
    l.topIndex = s.topIndex;
    l.focused = s.focused;
    l.cursor = s.cursor;
    l.wordWrap = s.wordWrap;
    l.multiLine = s.multiLine;
    l.locked = s.locked;
    l.tooltip = toQString(s.tooltip);
    l.description = toQString(s.description);
    return l;
}

namespace {

// Takes the new value; 1 when it was already seen. An int, as its callers join
// the results with `&` so that every field is taken.
template <class T>
int keep(T& seen, const T& now) {
    if (seen == now) return 1;
    seen = now;
    return 0;
}

}  // namespace

bool ControlWidget::unchanged() {
    const Control& c = *control_;
    Seen& s = seen_;
    // Every field is compared and taken, so none is left stale by an early return.
    bool same = keep(s.geometry, Twips{c.left, c.top, c.width, c.height});
    same &= keep(s.visible, c.visible()) & keep(s.back, c.back) & keep(s.fore, c.fore);
    same &= keep(s.transparent, c.transparent) & keep(s.align, c.align) & keep(s.border, c.border);
    same &= keep(s.flat, c.flat) & keep(s.focused, c.hasFocus()) & keep(s.tooltip, c.tooltip);
    same &= keep(s.font, c.font) & keep(s.description, c.accessible.description);
    switch (kind_) {
        case Kind::TextBox: {
            const auto& t = static_cast<const TextBox&>(c);
            same &= keep(s.text, t.text()) & keep(s.cursor, t.cursor()) & keep(s.multiLine, t.multiLine);
            same &= keep(s.locked, t.locked);
            break;
        }
        case Kind::Label: {
            const auto& lb = static_cast<const Label&>(c);
            same &= keep(s.text, lb.caption) & keep(s.wordWrap, lb.wordWrap);
            break;
        }
        case Kind::Button: {
            const auto& b = static_cast<const Button&>(c);
            same &= keep(s.text, b.caption) & keep(s.picture, b.picture);
            break;
        }
        case Kind::ListBox: {
            const auto& lst = static_cast<const ListBox&>(c);
            same &= keep(s.items, lst.items()) & keep(s.listIndex, lst.listIndex()) & keep(s.topIndex, lst.topIndex);
            break;
        }
        case Kind::Picture: same &= keep(s.picture, static_cast<const Picture&>(c).picture); break;
        case Kind::Document: same &= keep(s.picture, static_cast<const DocumentBox&>(c).document); break;
    }
    return same;
}

bool ControlWidget::sync() {
    const Twips place = seen_.geometry;
    const bool visible = seen_.visible, transparent = seen_.transparent;
    if (unchanged() && synced_) return false;
    const bool moved =
        !synced_ || seen_.geometry != place || seen_.visible != visible || seen_.transparent != transparent;
    Look l = read();
    if (synced_ && l == look_) return moved;
    // The font is fitted to the caption and the box: fit it again only when one of them changed.
    if (!synced_ || l.font != look_.font || l.text != look_.text || l.geometry.size() != look_.geometry.size() ||
        l.wordWrap != look_.wordWrap) {
        fontReady_ = false;
    }
    const bool announce = synced_;
    // Every widget of the window exists by the first sync: the label's is found then.
    if (!synced_ && access_.label) labelWidget_ = static_cast<FormWindow*>(parentWidget())->widgetFor(*access_.label);
    synced_ = true;
    std::swap(look_, l);
    if (announce) announceChanges(l);
    if (geometry() != look_.geometry) setGeometry(look_.geometry);
    if (toolTip() != look_.tooltip) setToolTip(look_.tooltip);
    if (kind_ == Kind::ListBox) layoutList();
    if (isHidden() == look_.visible) setVisible(look_.visible);
    update();
    return moved;
}

bool ControlWidget::actionable() const { return inSight_ && !host_.blocked(); }

const QFont& ControlWidget::drawFont() const {
    if (!fontReady_) {
        drawFont_ = fittedFont();
        fontReady_ = true;
    }
    return drawFont_;
}

// Captions were fitted to their boxes in the designed face. Where the face
// drawn here runs wider and a caption would spill into a line more than its
// box holds, it is drawn a little narrower, never by more than a tenth.
QFont ControlWidget::fittedFont() const {
    const QFont designed = toQFont(look_.font, parentWidget() ? parentWidget()->logicalDpiY() : 96.0);
    if ((kind_ != Kind::Label && kind_ != Kind::Button) || look_.text.isEmpty()) return designed;
    const QRect box = kind_ == Kind::Button ? innerRect().adjusted(1, 0, -1, 0) : innerRect();
    if (box.isEmpty()) return designed;
    const bool wrap = kind_ == Kind::Button || look_.wordWrap;
    const int mnemonic = kind_ == Kind::Button ? Qt::TextShowMnemonic : 0;
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine) | mnemonic;
    auto roomLines = [&](const QFontMetrics& fm) { return std::max(1, box.height() / std::max(1, fm.lineSpacing())); };
    auto fits = [&](const QFont& f) {
        const QFontMetrics fm(f);
        const int spacing = std::max(1, fm.lineSpacing());
        const QRect need = fm.boundingRect(QRect(0, 0, box.width(), 100000), flags, look_.text);
        const int lines = std::max(1, (need.height() + spacing / 2) / spacing);
        return need.width() <= box.width() && lines <= roomLines(fm);
    };
    if (fits(designed)) return designed;
    // Narrow by as much as the caption is too long for the lines the box
    // holds, with a little to spare for word breaks; then at most a tenth.
    const QFontMetrics fm(designed);
    const int oneLine = fm.boundingRect(QRect(), Qt::TextSingleLine | mnemonic, look_.text).width();
    const double room = static_cast<double>(roomLines(fm)) * box.width() * (roomLines(fm) > 1 ? 0.95 : 1.0);
    const int base = designed.stretch() > 0 ? designed.stretch() : 100;
    const int least = base * 9 / 10;
    for (int stretch : {static_cast<int>(base * room / std::max(1, oneLine)), least}) {
        if (stretch >= base) continue;
        QFont f = designed;
        f.setStretch(std::max(least, stretch));
        if (fits(f)) return f;
    }
    return designed;
}

int ControlWidget::borderWidth() const {
    switch (kind_) {
        case Kind::Button:
        case Kind::ListBox: return look_.flat ? 1 : 2;  // always framed
        case Kind::TextBox:
            if (look_.border == Border::None) return 0;
            return look_.flat ? 1 : 2;
        default: return look_.border == Border::None ? 0 : 1;
    }
}

QRect ControlWidget::innerRect() const {
    const int b = borderWidth();
    return rect().adjusted(b, b, -b, -b);
}

// Rows as tight as the designed face's, whatever the line gap of the face drawn.
int ControlWidget::rowHeight() const { return std::max(1, qRound(QFontInfo(drawFont()).pixelSize() * 1.2)); }

QRect ControlWidget::itemsRect() const {
    QRect r = innerRect();
    if (scroll_ && !scroll_->isHidden()) r.setRight(scroll_->geometry().left() - 1);
    return r;
}

int ControlWidget::visibleRows() const { return std::max(1, innerRect().height() / rowHeight()); }

void ControlWidget::layoutList() {
    auto& list = static_cast<ListBox&>(*control_);
    const int n = static_cast<int>(look_.items.size());
    const int rows = visibleRows();
    const int maxTop = std::max(0, n - rows);
    const int top = std::clamp(look_.topIndex, 0, maxTop);
    if (top != list.topIndex) list.topIndex = top;
    look_.topIndex = top;

    const bool needed = n > rows;
    if (needed) {
        const QRect in = innerRect();
        const int w = std::min(in.width(), style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_));
        scroll_->setGeometry(in.right() + 1 - w, in.top(), w, in.height());
        const QSignalBlocker block(scroll_);
        scroll_->setRange(0, maxTop);
        scroll_->setPageStep(rows);
        scroll_->setSingleStep(1);
        scroll_->setValue(top);
    }
    if (scroll_->isHidden() == needed) scroll_->setVisible(needed);
}

void ControlWidget::scrollListTo(int top) {
    // A scroll changes only what is in view; it still goes through the host,
    // which checks the form is open and no box blocks it, and brings the
    // window in step. A refused scroll leaves the bar where the list is.
    ControlWidget* self = this;
    if (!host_.feed(form_, [self, top](Form&) { static_cast<ListBox&>(*self->control_).topIndex = top; })) {
        const QSignalBlocker block(scroll_);
        scroll_->setValue(look_.topIndex);
    }
}

int ControlWidget::cursorAt(int x) const {
    if (kind_ != Kind::TextBox) return -1;
    QTextLayout tl(look_.text, drawFont());
    const QRect inner = innerRect().adjusted(textPadding, 0, -textPadding, 0);
    const QPointF origin = layoutText(tl, inner, look_.align, look_.multiLine);
    if (tl.lineCount() == 0) return 0;
    return tl.lineAt(0).xToCursor(x - origin.x());
}

int ControlWidget::rowAt(int y) const {
    if (kind_ != Kind::ListBox) return -1;
    const QRect r = itemsRect();
    if (y < r.top() || y > r.bottom()) return -1;
    const int row = look_.topIndex + (y - r.top()) / rowHeight();
    return row < static_cast<int>(look_.items.size()) ? row : -1;
}

// ---- Input -----------------------------------------------------------------

void ControlWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    e->accept();
    const QPoint pos = e->position().toPoint();
    Control* c = control_;
    if (kind_ == Kind::ListBox) {
        const int row = rowAt(pos.y());
        if (row < 0 || !itemsRect().contains(pos)) return;
        host_.feed(form_, [c, row](Form& f) { f.clickListItem(static_cast<ListBox&>(*c), row); });
        return;
    }
    const int cursor = cursorAt(pos.x());
    host_.feed(form_, [c, cursor](Form& f) { f.click(*c, cursor); });
    // Nothing below: the click may have closed this window.
}

void ControlWidget::feedLater(std::function<void(Form&, Control&)> input) {
    QTimer::singleShot(0, this, [this, input = std::move(input)] {
        Control* c = control_;
        host_.feed(form_, [c, &input](Form& f) { input(f, *c); });
    });
}

void ControlWidget::pressLater() {
    feedLater([](Form& f, Control& c) { f.click(c); });
}

void ControlWidget::focusLater() {
    feedLater([](Form& f, Control& c) { f.setFocus(&c); });
}

void ControlWidget::clickItemLater(int row) {
    feedLater([row](Form& f, Control& c) { f.clickListItem(static_cast<ListBox&>(c), row); });
}

void ControlWidget::wheelEvent(QWheelEvent* e) {
    if (kind_ != Kind::ListBox || !scroll_ || scroll_->isHidden()) {
        e->ignore();
        return;
    }
    e->accept();
    wheelRest_ += e->angleDelta().y();
    const int notches = wheelRest_ / 120;
    if (notches == 0) return;
    wheelRest_ -= notches * 120;
    const int top = std::clamp(look_.topIndex - 3 * notches, 0, scroll_->maximum());
    if (top != look_.topIndex) scrollListTo(top);
}

// ---- Painting --------------------------------------------------------------

void ControlWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    switch (kind_) {
        case Kind::TextBox: paintTextBox(p); break;
        case Kind::Label: paintLabel(p); break;
        case Kind::Button: paintButton(p); break;
        case Kind::ListBox: paintList(p); break;
        case Kind::Picture:
        case Kind::Document: paintPicture(p); break;
    }
}

void ControlWidget::paintBorder(QPainter& p) {
    const int b = borderWidth();
    if (b == 0) return;
    if (look_.flat || b == 1) {
        if (look_.flat) {
            frame(p, rect(), Qt::black);
        } else {
            thinSunken(p, rect());
        }
        return;
    }
    sunken(p, rect());
}

void ControlWidget::paintTextBox(QPainter& p) {
    if (!look_.transparent) p.fillRect(rect(), look_.back);
    paintBorder(p);
    const QRect inner = innerRect().adjusted(textPadding, 0, -textPadding, 0);
    p.setClipRect(innerRect());
    QTextLayout tl(look_.text, drawFont());
    const QPointF origin = layoutText(tl, inner, look_.align, look_.multiLine);
    p.setPen(look_.fore);
    p.setFont(drawFont());
    tl.draw(&p, origin);
    if (look_.focused) tl.drawCursor(&p, origin, look_.cursor, 1);
}

void ControlWidget::paintLabel(QPainter& p) {
    if (!look_.transparent) p.fillRect(rect(), look_.back);
    paintBorder(p);
    const QRect inner = innerRect();
    p.setClipRect(inner);
    p.setPen(look_.fore);
    p.setFont(drawFont());
    int flags = static_cast<int>(horizontal(look_.align)) | Qt::AlignTop;
    flags |= look_.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    p.drawText(inner, flags, look_.text);
}

void ControlWidget::paintButton(QPainter& p) {
    QRect r = rect();
    p.fillRect(r, look_.back);
    if (!look_.picture.empty()) {
        const QRect area = pictureArea(kind_, look_.flat, look_.border, r);
        p.drawPixmap(area, picture(look_.picture, area.size(), devicePixelRatioF()));
    }
    // The button holding the focus is the one Enter presses: a black frame says so.
    if (look_.focused && !look_.flat) {
        frame(p, r, Qt::black);
        r.adjust(1, 1, -1, -1);
    }
    const int b = look_.flat ? 1 : 2;
    const QRect inner = r.adjusted(b, b, -b, -b);
    if (look_.flat) {
        frame(p, r, Qt::black);
    } else {
        raised(p, r);
    }
    if (!look_.text.isEmpty()) {
        p.save();
        p.setClipRect(inner);
        p.setPen(look_.fore);
        p.setFont(drawFont());
        p.drawText(inner.adjusted(1, 0, -1, 0), Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, look_.text);
        p.restore();
    }
    if (look_.focused) focusRect(p, inner.adjusted(2, 2, -2, -2));
}

void ControlWidget::paintList(QPainter& p) {
    p.fillRect(rect(), look_.back);
    if (look_.flat) {
        frame(p, rect(), Qt::black);
    } else {
        sunken(p, rect());
    }
    const QRect area = itemsRect();
    p.setClipRect(area);
    p.setFont(drawFont());
    const int h = rowHeight();
    const int n = static_cast<int>(look_.items.size());
    for (int row = look_.topIndex, y = area.top(); row < n && y <= area.bottom(); ++row, y += h) {
        const QRect line(area.left(), y, area.width(), h);
        const bool chosen = row == look_.listIndex;
        if (chosen) p.fillRect(line, listHighlight);
        p.setPen(chosen ? QColor(Qt::white) : look_.fore);
        p.drawText(line.adjusted(textPadding, 0, -textPadding, 0),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, look_.items[row]);
        if (chosen && look_.focused) focusRect(p, line);
    }
}

void ControlWidget::paintPicture(QPainter& p) {
    if (!look_.transparent) p.fillRect(rect(), look_.back);
    const QRect area = pictureArea(kind_, look_.flat, look_.border, rect());
    if (!look_.picture.empty() && !area.isEmpty()) {
        p.drawPixmap(area, picture(look_.picture, area.size(), devicePixelRatioF()));
    }
    paintBorder(p);
}

}  // namespace ps
