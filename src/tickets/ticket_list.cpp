#include "tickets/ticket_list.h"

#include <string>

#include "app/convert.h"
#include "app/form.h"
#include "app/textfiles.h"

namespace ps::tickets {

bool fillTicketList(ListBox& list, std::string_view prefix) {
    bool found = false;
    for (int n = 1; n <= lastListedTicket; ++n) {
        std::string name(prefix);
        name += numberText(n);
        if (!files::exists(name)) continue;
        list.addItem(std::move(name));
        found = true;
    }
    return found;
}

}  // namespace ps::tickets
