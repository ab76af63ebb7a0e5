#pragma once
// Screen services: one screen open at a time, each created on first use,
// rebuilt from its design at every showing, its variables kept for the run.

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/dialogs.h"
#include "app/form.h"

namespace ps {

class App;

// The program's screens, as the moves between them name them.
enum class ScreenId { Start, Info, MainMenu, Lotto, Strike, Powerball };

class Screen {
public:
    Screen(App& app, std::string name) : app_(app), name_(std::move(name)) {}
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& name() const { return name_; }
    // The open window, or nullptr while the screen is closed.
    Form* form() const { return form_.get(); }
    bool isOpen() const { return form_ != nullptr; }

protected:
    // Creates every control as designed, on a fresh form.
    virtual void build(Form& form) = 0;
    // The load step, run at every showing after build().
    virtual void load() {}

    App& app() const { return app_; }
    Dialogs& dialogs() const;

private:
    friend class App;
    App& app_;
    std::string name_;
    std::unique_ptr<Form> form_;
};

// What draws the windows: told when one opens, closes, and when the program ends.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void opened(Form& form) = 0;
    virtual void closed(Form& form) = 0;
    virtual void ended() = 0;
};

// Makes the screen of an id: the one place that knows every screen, so that a
// screen moving to another depends on no other screen.
using ScreenFactory = std::unique_ptr<Screen> (*)(App&, ScreenId);
std::unique_ptr<Screen> makeScreen(App& app, ScreenId id);

class App {
public:
    explicit App(Dialogs& dialogs, ScreenFactory factory = makeScreen) : dialogs_(dialogs), factory_(factory) {}
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    Dialogs& dialogs() const { return dialogs_; }
    void setHost(WindowHost* host) { host_ = host; }

    // The screen of type S, created on first use.
    template <class S>
    S& screen() {
        auto& slot = screens_[std::type_index(typeid(S))];
        if (!slot) slot = std::make_unique<S>(*this);
        return static_cast<S&>(*slot);
    }
    template <class S>
    bool created() const {
        return screens_.count(std::type_index(typeid(S))) != 0;
    }
    // The screen of an id, made by the factory on first use.
    Screen& screen(ScreenId id);

    void show(Screen& s);
    void close(Screen& s);
    // Every move between screens: show the target, then close the current one.
    template <class S>
    void moveTo(Screen& from) {
        S& target = screen<S>();
        show(target);
        close(from);
    }
    void moveTo(ScreenId id, Screen& from) {
        Screen& target = screen(id);
        show(target);
        close(from);
    }
    template <class S>
    void start() {
        show(screen<S>());
    }
    void start(ScreenId id) { show(screen(id)); }

    // Ends the program at once: the open screen closes, nothing is saved.
    void end();
    bool ended() const { return ended_; }

    // The user closed this window with its close box.
    void windowClosed(Form& form);

    Screen* openScreen() const;

    // Forms closed inside a handler are freed only once the handler has
    // returned; the host calls this after every event.
    void collect() { closedForms_.clear(); }

private:
    Dialogs& dialogs_;
    ScreenFactory factory_;
    WindowHost* host_ = nullptr;
    std::unordered_map<std::type_index, std::unique_ptr<Screen>> screens_;
    std::map<ScreenId, Screen*> byId_;
    std::vector<Screen*> open_;
    std::vector<std::unique_ptr<Form>> closedForms_;
    bool ended_ = false;
};

}  // namespace ps
