#include "app/app.h"

#include <algorithm>

namespace ps {

Dialogs& Screen::dialogs() const { return app_.dialogs(); }

App::~App() {
    // Screens own forms whose handlers point back into them: drop forms first.
    for (auto& [type, s] : screens_) s->form_.reset();
}

void App::show(Screen& s) {
    if (ended_) return;
    if (s.form_) close(s);  // shown again while open: start from the design
    s.form_ = std::make_unique<Form>(s.name_);
    s.build(*s.form_);
    open_.push_back(&s);
    s.load();
    // The load step may show the control that takes the first focus, or give
    // the focus itself.
    if (s.form_ && !s.form_->focused()) s.form_->focusFirst();
    if (host_ && s.form_) host_->opened(*s.form_);
}

Screen& App::screen(ScreenId id) {
    Screen*& known = byId_[id];
    if (!known) {
        std::unique_ptr<Screen> made = factory_(*this, id);
        const Screen& kind = *made;
        auto& slot = screens_[std::type_index(typeid(kind))];
        if (!slot) slot = std::move(made);  // unless already made by its type
        known = slot.get();
    }
    return *known;
}

void App::close(Screen& s) {
    if (!s.form_) return;
    open_.erase(std::remove(open_.begin(), open_.end(), &s), open_.end());
    if (host_) host_->closed(*s.form_);
    closedForms_.push_back(std::move(s.form_));
}

void App::end() {
    if (ended_) return;
    while (!open_.empty()) close(*open_.back());
    ended_ = true;
    if (host_) host_->ended();
}

void App::windowClosed(Form& form) {
    for (Screen* s : open_) {
        if (s->form_.get() != &form) continue;
        close(*s);
        break;
    }
    if (open_.empty()) end();
}

Screen* App::openScreen() const { return open_.empty() ? nullptr : open_.back(); }

}  // namespace ps
