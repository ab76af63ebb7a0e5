#include "app/qt/form_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "app/qt/control_widget.h"
#include "app/qt/look.h"
#include "app/qt/qt_host.h"
#include "resources/pictures.h"

namespace ps {

namespace {

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(FormWindow* w) : QAccessibleWidget(w, QAccessible::Window) {}

    // Read out by its caption, as the title bar shows it.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->windowTitle() : QAccessibleWidget::text(t);
    }
    // The window holds Qt's focus; the control the model gave it to is the one in use.
    QAccessibleInterface* focusChild() const override {
        QWidget* w = form().focusedControl();
        return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    }

    int childCount() const override { return static_cast<int>(form().readingOrder().size()); }
    QAccessibleInterface* child(int i) const override {
        const auto& order = form().readingOrder();
        if (i < 0 || i >= static_cast<int>(order.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(order[static_cast<std::size_t>(i)]);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (!c) return -1;
        const auto& order = form().readingOrder();
        const auto it = std::find(order.begin(), order.end(), c->object());
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    }

private:
    const FormWindow& form() const { return *static_cast<const FormWindow*>(widget()); }
};

QAccessibleInterface* accessibleFactory(const QString&, QObject* object) {
    if (auto* w = dynamic_cast<FormWindow*>(object)) return new FormAccessible(w);
    return controlAccessible(object);
}

}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)installed;
}

FormWindow::FormWindow(QtHost& host, Form& form, QWidget* near) : QWidget(nullptr), host_(host), form_(&form) {
    setFocusPolicy(Qt::StrongFocus);
    setObjectName(QString::fromStdString(form.name()));
    setAccessibleName(QString::fromStdString(form.name()));

    const QSize client(toPixels(form.clientWidth), toPixels(form.clientHeight));
    if (form.sizable) {
        setWindowFlags(Qt::Window);
        resize(client);
    } else {
        // A fixed frame: no maximise or minimise button.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
        setFixedSize(client);
    }
    QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client, screen->availableGeometry()));
    }
    if (!form.icon.empty()) setWindowIcon(pictureIcon(form.icon));
}

void FormWindow::sync() {
    Form& f = *form_;
    const QString title = toQString(f.caption);
    if (windowTitle() != title) setWindowTitle(title);
    const QColor back = toQColor(f.back);
    if (back != back_) {
        back_ = back;
        update();
    }
    // Controls are normally all made by the screen's design; any added later get a widget too.
    const auto& controls = f.controls();
    while (widgets_.size() < controls.size()) {
        Control& c = *controls[widgets_.size()];
        auto* w = new ControlWidget(host_, f, c, this);
        w->raise();  // later controls lie on top
        widgets_.push_back(w);
    }
    ControlWidget* focus = nullptr;
    bool moved = false;
    for (std::size_t i = 0; i < widgets_.size() && i < controls.size(); ++i) {
        moved |= widgets_[i]->sync();
        if (controls[i].get() == f.focused()) focus = widgets_[i];
    }
    // Most events only retype or recolour: what is in sight stays as it was.
    if (moved) updateReadingOrder();
    // Qt never sees the model's focus move: a screen reader is told here.
    if (focus != focus_) {
        focus_ = focus;
        if (isVisible()) announceFocus();
    }
}

void FormWindow::updateReadingOrder() {
    // In sight: shown, and not wholly under a control that lies on top of it
    // (one made later), as a parking box lies under its cover. The controls
    // that hide what lies under them, in stacking order, as plain edges: a
    // window has some 600 controls.
    struct Cover {
        std::size_t index;
        int left, top, right, bottom;
    };
    std::vector<Cover> covers;
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const ControlWidget* w = widgets_[i];
        if (!w->shown() || !w->opaque()) continue;
        const QRect& r = w->place();
        covers.push_back({i, r.left(), r.top(), r.right(), r.bottom()});
    }
    std::vector<ControlWidget*> order;
    order.reserve(widgets_.size());
    std::size_t above = 0;  // the first cover made after the control
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        ControlWidget* w = widgets_[i];
        while (above < covers.size() && covers[above].index <= i) ++above;
        bool seen = w->shown();
        const QRect& r = w->place();
        for (std::size_t k = above; seen && !r.isEmpty() && k < covers.size(); ++k) {
            const Cover& c = covers[k];
            seen = !(c.left <= r.left() && c.top <= r.top() && c.right >= r.right() && c.bottom >= r.bottom());
        }
        w->setInSight(seen);
        if (seen && !w->decorative()) order.push_back(w);
    }
    // Top to bottom by their middles, so that a row's caption and box go together, then left to right.
    std::stable_sort(order.begin(), order.end(), [](const ControlWidget* a, const ControlWidget* b) {
        const QPoint ca = a->geometry().center();
        const QPoint cb = b->geometry().center();
        return ca.y() != cb.y() ? ca.y() < cb.y() : ca.x() < cb.x();
    });
    if (order == reading_) return;
    reading_ = std::move(order);
    if (isVisible()) {
        QAccessibleEvent e(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&e);
    }
}

void FormWindow::announceFocus() {
    if (!focus_) return;
    QAccessibleEvent e(focus_, QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

ControlWidget* FormWindow::widgetFor(const Control& c) const {
    const auto& controls = form_->controls();
    for (std::size_t i = 0; i < controls.size() && i < widgets_.size(); ++i) {
        if (controls[i].get() == &c) return widgets_[i];
    }
    return nullptr;
}

bool FormWindow::event(QEvent* e) {
    // Tab belongs to the model's tab order, not to Qt's focus chain.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::event(e);
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    const std::optional<KeyEvent> key = toKeyEvent(*e);
    if (!key) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    const KeyEvent k = *key;
    host_.feed(form_, [k](Form& f) { f.keyPress(k); });
    // Nothing below: the key may have closed this window.
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The model decides: closing the open screen's window ends the program.
    e->ignore();
    host_.userClosed(form_);
}

void FormWindow::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // Qt tells of the window taking the focus after this; then the model's control is told.
    QTimer::singleShot(0, this, [this] { announceFocus(); });
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
}

}  // namespace ps
