#pragma once
// Draws the model's open forms as Qt windows and feeds them the user's input.
// Every input goes through feed(): it checks that the form is still open,
// runs the model, then brings every open window in step with the model and
// frees the forms closed meanwhile. A handler may close the very window whose
// event it runs, so nothing touches a window or form after feeding it
// without looking it up again here.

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
    // Runs one input on `form` when it is still open, then syncs and collects.
    void feed(const Form* form, const std::function<void(Form&)>& input);
    // The user's close box.
    void userClosed(const Form* form);

    bool isOpen(const Form* form) const;
    // The window of an open form, or nullptr.
    QWidget* window(const Form& form) const;
    // The widget of a control on an open form, or nullptr.
    QWidget* widget(const Control& c) const;
    // The window opened last and still open: the parent of modal boxes.
    QWidget* activeWindow() const;

private:
    FormWindow* find(const Form* form) const;

    App& app_;
    struct Open {
        Form* form;
        FormWindow* window;
    };
    std::vector<Open> open_;
    std::vector<QPointer<FormWindow>> dying_;
    int depth_ = 0;
};

}  // namespace ps
