#pragma once
// Small screens whose design a test gives, and a fixture with the Qt host.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <string>

#include "app/app.h"
#include "app/qt/qt_dialogs.h"
#include "app/qt/qt_host.h"

namespace ps::test {

template <int Id>
class TestScreen : public Screen {
public:
    explicit TestScreen(App& app) : Screen(app, "Test" + std::to_string(Id)) {}
    std::function<void(TestScreen&, Form&)> design;
    using Screen::app;
    using Screen::dialogs;

protected:
    void build(Form& f) override {
        f.clientWidth = 11910;
        f.clientHeight = 8625;
        if (design) design(*this, f);
    }
};

using ScreenA = TestScreen<1>;
using ScreenB = TestScreen<2>;

class QtFixture : public ::testing::Test {
protected:
    QtFixture() { dialogs.setHost(&host); }

    // Opens screen S with the given design and gives its window.
    template <class S>
    QWidget* open(std::function<void(S&, Form&)> design) {
        S& s = app.screen<S>();
        s.design = std::move(design);
        app.start<S>();
        return host.window(*s.form());
    }
    template <class S>
    Form& form() {
        return *app.screen<S>().form();
    }
    QWidget* widget(const Control& c) { return host.widget(c); }
    // Lets windows closed by a handler go, as the event loop would.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QtDialogs dialogs;
    App app{dialogs};
    QtHost host{app};
};

}  // namespace ps::test
