#include "app/qt/qt_host.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <algorithm>

#include "app/qt/control_widget.h"
#include "app/qt/form_window.h"
#include "app/qt/look.h"
#include "resources/pictures.h"

namespace ps {

QtHost::QtHost(App& app) : app_(app) {
    app_.setHost(this);
    installAccessibility();
    // Looks the installed faces up on a worker while the first window is made.
    preparePictures({});
}

QtHost::~QtHost() {
    app_.setHost(nullptr);
    for (Open& o : open_) delete o.window;
    for (auto& w : dying_) delete w.data();
    for (auto& w : held_) delete w.data();
    stopPreparingPictures();
}

namespace {

// The pictures the form shows as it opens, at the sizes they will be drawn.
std::vector<PictureRequest> picturesOf(const Form& form, qreal dpr) {
    std::vector<PictureRequest> out;
    for (const auto& c : form.controls()) {
        if (!c->visible()) continue;
        ShownPicture shown = shownPicture(*c);
        if (!shown.name.empty()) out.push_back({std::move(shown.name), shown.size, dpr});
    }
    return out;
}

}  // namespace

void QtHost::opened(Form& form) {
    QWidget* near = activeWindow();
    QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
    // Drawn on a worker while the window is made; the first paint takes them.
    preparePictures(picturesOf(form, screen ? screen->devicePixelRatio() : 1.0));
    auto* w = new FormWindow(*this, form, near);
    open_.push_back({&form, w});
    w->sync();
    w->show();
    w->activateWindow();
    w->setFocus();
}

void QtHost::closed(Form& form) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](const Open& o) { return o.form == &form; });
    if (it == open_.end()) return;
    FormWindow* w = it->window;
    open_.erase(it);
    w->hide();
    if (blocked()) {
        held_.emplace_back(w);
        return;
    }
    dispose(w);
}

void QtHost::dispose(FormWindow* w) {
    // The window may be delivering the event that closed it: delete it later.
    w->deleteLater();
    dying_.erase(std::remove_if(dying_.begin(), dying_.end(), [](const auto& p) { return p.isNull(); }), dying_.end());
    dying_.emplace_back(w);
}

void QtHost::boxClosed() {
    if (--boxes_ > 0) return;
    std::vector<QPointer<FormWindow>> held;
    held.swap(held_);
    for (auto& w : held) {
        if (w) dispose(w.data());
    }
}

void QtHost::ended() {
    // Outside an event loop there is nothing to leave, and exit() would make
    // every later loop (a modal box's too) return at once.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void QtHost::syncAll() {
    const std::vector<Open> now = open_;
    for (const Open& o : now) {
        if (isOpen(o.form)) o.window->sync();
    }
}

bool QtHost::feed(const Form* form, const std::function<void(Form&)>& input) {
    if (blocked()) return false;
    auto it = std::find_if(open_.begin(), open_.end(), [&](const Open& o) { return o.form == form; });
    if (it == open_.end()) return false;
    Form& f = *it->form;
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    input(f);
    syncAll();
    // A modal box spins an event loop inside a handler; forms closed by
    // then may still be in use further up the stack.
    if (depth_ == 1) app_.collect();
    return true;
}

void QtHost::userClosed(const Form* form) {
    feed(form, [this](Form& f) { app_.windowClosed(f); });
}

bool QtHost::isOpen(const Form* form) const { return find(form) != nullptr; }

FormWindow* QtHost::find(const Form* form) const {
    for (const Open& o : open_) {
        if (o.form == form) return o.window;
    }
    return nullptr;
}

QWidget* QtHost::window(const Form& form) const { return find(&form); }

QWidget* QtHost::widget(const Control& c) const {
    FormWindow* w = find(&c.form());
    return w ? w->widgetFor(c) : nullptr;
}

QWidget* QtHost::activeWindow() const { return open_.empty() ? nullptr : open_.back().window; }

}  // namespace ps
