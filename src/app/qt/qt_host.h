#pragma once
// Draws the model's open forms as Qt windows and feeds them the user's input.
// Every input goes through feed(): it checks that the form is still open,
// runs the model, then brings every open window in step with the model and
// frees the forms closed meanwhile. A handler may close the very window whose
// event it runs, so nothing touches a window or form after feeding it
// without looking it up again here. While a modal box is open nothing is fed:
// Qt blocks clicks and keys behind it, and the same holds for what comes
// another way (assistive technology, a timer).

#include <QPointer>

#include <functional>
#include <vector>

#include "app/app.h"

class QWidget;

namespace ps {

class FormWindow;

class QtHost : public WindowHost {
public:
    explicit QtHost(App& app);
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    void opened(Form& form) override;
    void closed(Form& form) override;
    void ended() override;

    // Brings every open window in step with the model.
    void syncAll();
    // Runs one input on `form` when it is still open and no box blocks it,
    // then syncs and collects. False when the input was refused.
    bool feed(const Form* form, const std::function<void(Form&)>& input);
    // The user's close box.
    void userClosed(const Form* form);

    bool isOpen(const Form* form) const;
    // The window of an open form, or nullptr.
    QWidget* window(const Form& form) const;
    // The widget of a control on an open form, or nullptr.
    QWidget* widget(const Control& c) const;
    // The window opened last and still open: the parent of modal boxes.
    QWidget* activeWindow() const;

    // A modal box is open: the windows behind it take no input.
    bool blocked() const { return boxes_ > 0; }
    // The dialogs tell of each box as it opens and closes. A window closed
    // while a box is open stays until the last box has closed, as the box
    // may be its child.
    void boxOpened() { ++boxes_; }
    void boxClosed();

private:
    FormWindow* find(const Form* form) const;
    void dispose(FormWindow* w);

    App& app_;
    struct Open {
        Form* form;
        FormWindow* window;
    };
    std::vector<Open> open_;
    std::vector<QPointer<FormWindow>> dying_;
    std::vector<QPointer<FormWindow>> held_;  // closed behind an open box
    int depth_ = 0;
    int boxes_ = 0;
};

}  // namespace ps
