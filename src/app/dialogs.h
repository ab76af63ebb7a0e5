#pragma once
// Modal message boxes and input boxes. The window layer answers them with real
// dialogs; tests answer them from a script and keep what was asked.

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ps {

enum class MsgStyle { Ok, OkExclamation, YesNo, YesNoExclamation };
enum class Answer { Ok, Yes, No };

// Every input box opens this far from the screen's upper-left corner.
inline constexpr int inputBoxLeft = 3280;
inline constexpr int inputBoxTop = 2750;

// Answers hold one byte per character, Latin-1, as the files do. A typed
// character beyond Latin-1 comes as this control character, which no number
// and no file name takes: the answer is refused, not read without it.
inline constexpr char beyondLatin1 = '\x1a';

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message(const std::string& text, const std::string& title, MsgStyle style) = 0;
    // The typed text, or the empty text for Cancel. The default text is empty.
    // A character beyond Latin-1 is given as `beyondLatin1`.
    virtual std::string input(const std::string& prompt, const std::string& title) = 0;
};

// Answers from queues; an empty queue answers OK / No / Cancel.
class ScriptedDialogs : public Dialogs {
public:
    struct Asked {
        bool isInput = false;
        std::string text;  // message text or prompt
        std::string title;
        MsgStyle style = MsgStyle::Ok;
    };

    Answer message(const std::string& text, const std::string& title, MsgStyle style) override;
    std::string input(const std::string& prompt, const std::string& title) override;

    std::deque<Answer> answers;      // for Yes/No boxes
    std::deque<std::string> inputs;  // for input boxes
    std::vector<Asked> asked;
    // Runs as each box opens, so a test can see the screen behind it.
    std::function<void(const Asked&)> onAsk;
};

}  // namespace ps
