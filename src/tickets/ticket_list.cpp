#include "tickets/ticket_list.h"

#include "app/convert.h"
#include "app/textfiles.h"

namespace ps::tickets {

namespace {

std::string listedName(std::string_view prefix, int n) { return std::string(prefix) + numberText(n); }

}  // namespace

std::vector<std::string> ticketNames(std::string_view prefix) {
    std::vector<std::string> names;
    for (int n = 1; n <= lastListedTicket; ++n) {
        std::string name = listedName(prefix, n);
        if (files::existence(name) == files::Existence::Present) names.push_back(std::move(name));
    }
    return names;
}

files::Existence listedTicket(std::string_view prefix, const std::string& name) {
    // The names differ from one another, so at most one can match: compare
    // first and probe only that one.
    for (int n = 1; n <= lastListedTicket; ++n) {
        if (listedName(prefix, n) == name) return files::existence(name);
    }
    return files::Existence::Absent;
}

}  // namespace ps::tickets
