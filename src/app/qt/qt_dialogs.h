#pragma once
// Message boxes and input boxes as Qt dialogs. Before a box opens, the open
// window is brought in step with the model, so the box shows over what the
// handler has done so far (a box turned red behind its warning).

#include <functional>
#include <string>

#include "app/dialogs.h"

class QDialog;

namespace ps {

class QtHost;

class QtDialogs : public Dialogs {
public:
    // The host is made after the App, which needs the dialogs first.
    void setHost(QtHost* host) { host_ = host; }

    Answer message(const std::string& text, const std::string& title, MsgStyle style) override;
    std::string input(const std::string& prompt, const std::string& title) override;

    // Runs as each box is about to open, with the window behind it in step.
    std::function<void(QDialog&)> onOpen;

private:
    void prepare(QDialog& box);
    QtHost* host_ = nullptr;
};

}  // namespace ps
