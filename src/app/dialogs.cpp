/*
 * Answers each box from the queues, records it in `asked`, and runs onAsk before answering, so a
 * test sees every question, even one that an empty queue answers.
 */
#include "app/dialogs.h"

namespace ps {

Answer ScriptedDialogs::message(const std::string& text, const std::string& title, MsgStyle style) {
    asked.push_back({false, text, title, style});
    if (onAsk) onAsk(asked.back());
    // OK-only boxes consume no queued answer. Queued answers go to Yes/No boxes in order.
    if (style == MsgStyle::Ok || style == MsgStyle::OkExclamation) return Answer::Ok;
    if (answers.empty()) return Answer::No;
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

std::string ScriptedDialogs::input(const std::string& prompt, const std::string& title) {
    asked.push_back({true, prompt, title, MsgStyle::Ok});
    if (onAsk) onAsk(asked.back());
    if (inputs.empty()) return {};
    std::string s = inputs.front();
    inputs.pop_front();
    return s;
}

}  // namespace ps
