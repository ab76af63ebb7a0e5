// Saves one ticket and tells through its exit code whether the save reported
// success, so that inject_write_faults.sh can fail its system calls one at a
// time; ctest runs it through that script.
//   ticket_save_probe old|new   (in the current directory)
// exit 0: the save reported success; 1: it reported failure; 2: bad usage.

#include <cstdio>
#include <cstring>
#include <string>

#include "tickets/ticket_file.h"

using namespace ps::tickets;

int main(int argc, char** argv) {
    if (argc != 2 || (std::strcmp(argv[1], "old") != 0 && std::strcmp(argv[1], "new") != 0)) {
        std::fprintf(stderr, "usage: ticket_save_probe old|new\n");
        return 2;
    }
    // Four lines before, fourteen after: the new file is longer and differs
    // from its very first line on.
    const bool fresh = std::strcmp(argv[1], "new") == 0;
    const int lines = fresh ? 14 : 4;
    Ticket ticket{lines, std::vector<std::string>(static_cast<std::size_t>(6 * lines), fresh ? "22" : "11"), {}};
    const bool saved = writeTicketFile(ps::games::lotto, ticketName(ps::games::lotto, "7"), ticket);
    // Printing may fail under fault injection too; the exit code is the answer.
    std::printf("%s\n", saved ? "saved" : "not saved");
    return saved ? 0 : 1;
}
