#include "tickets/ticket_file.h"

#include <cmath>
#include <optional>

#include "app/convert.h"
#include "app/textfiles.h"

namespace ps::tickets {

namespace {

constexpr std::size_t fieldSize = 2;
// The longest file name most file systems take.
constexpr std::size_t maxNameBytes = 255;

// A name that can only ever mean a plain file in the current folder. ".." is
// refused anywhere in it: no ticket number has it, and it is the mark of an
// answer meant as a path.
bool plainFileName(std::string_view name) {
    return files::safeName(name) && name.size() <= maxNameBytes && name.find("..") == std::string_view::npos;
}

std::size_t numberCount(const GameRecord& game, int lines) {
    return static_cast<std::size_t>(game.perLine) * static_cast<std::size_t>(lines);
}

bool fieldFits(const std::string& field, int maximum) {
    return field.size() == fieldSize && field.find_first_of("\r\n") == std::string::npos &&
           leadingValue(field) <= maximum;
}

bool fieldsFit(const std::vector<std::string>& fields, std::size_t count, int maximum) {
    if (fields.size() != count) return false;
    for (const std::string& f : fields) {
        if (!fieldFits(f, maximum)) return false;
    }
    return true;
}

bool linesInRange(const GameRecord& game, long lines) { return lines >= game.minLines && lines <= game.maxLines; }

// Fields 1..count of a line, two characters each; nothing when the line is
// short or a field is above the maximum.
std::optional<std::vector<std::string>> fieldsOf(std::string_view line, std::size_t count, int maximum) {
    if (line.size() < count * fieldSize) return std::nullopt;
    std::vector<std::string> fields;
    fields.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string field(line.substr(i * fieldSize, fieldSize));
        if (leadingValue(field) > maximum) return std::nullopt;
        fields.push_back(std::move(field));
    }
    return fields;
}

// Line 1: the whole number as written, blanks around it allowed, nothing else.
std::optional<long> lineCountOf(const std::string& line) {
    const auto value = strictNumber(line);
    if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e9) return std::nullopt;
    return static_cast<long>(*value);
}

TicketRead failed(TicketError error) { return TicketRead{error, {}}; }

// The lines of the ticket file; nothing for a ticket that could not be opened again.
std::optional<std::vector<std::string>> ticketFileLines(const GameRecord& game, const std::string& name,
                                                        const Ticket& ticket) {
    if (!plainFileName(name) || !linesInRange(game, ticket.lines)) return std::nullopt;
    if (!fieldsFit(ticket.numbers, numberCount(game, ticket.lines), game.highestNumber)) return std::nullopt;
    if (game.hasPowerball &&
        !fieldsFit(ticket.powerballs, static_cast<std::size_t>(ticket.lines), game.highestPowerball)) {
        return std::nullopt;
    }
    std::string numbersLine = " ";
    for (const std::string& f : ticket.numbers) numbersLine += f;
    std::vector<std::string> lines{files::wholeNumberLine(ticket.lines), name, std::move(numbersLine)};
    if (game.hasPowerball) {
        std::string powerballLine;
        for (const std::string& f : ticket.powerballs) powerballLine += f;
        lines.push_back(std::move(powerballLine));
    }
    return lines;
}

}  // namespace

TicketAnswer checkTicketAnswer(const GameRecord& game, std::string_view answer) {
    // The name is judged first: an answer meant as a path is told so, whatever
    // number it starts with.
    if (!plainFileName(ticketName(game, answer))) return TicketAnswer::NotAFileName;
    const double value = leadingValue(answer);
    if (value < firstTicketNumber || value > lastTicketNumber) return TicketAnswer::NotATicketNumber;
    return TicketAnswer::Accepted;
}

std::string ticketName(const GameRecord& game, std::string_view answer) {
    std::string name(game.ticketPrefix);
    name += answer;
    return name;
}

bool writeLastTicket(const std::string& name) { return files::writeLines(lastTicketFile, {name}); }

bool saveTicket(const GameRecord& game, const std::string& name, const Ticket& ticket) {
    const auto lines = ticketFileLines(game, name, ticket);
    // The ticket file goes last: a failure leaves it as it was, whatever else failed.
    return lines && files::writePair(lastTicketFile, {name}, name, *lines) == files::PairWritten::Both;
}

TicketRead readTicketFile(const GameRecord& game, const std::string& name) {
    files::Reader reader;
    if (!plainFileName(name) || !reader.open(name)) return failed(TicketError::Unreadable);

    const auto first = reader.readLine();
    const auto lines = first ? lineCountOf(*first) : std::nullopt;
    if (!lines || !linesInRange(game, *lines)) return failed(TicketError::BadLineCount);

    reader.readLine();  // the ticket name: not used
    // Exactly one blank comes off, so a first field that begins with a blank
    // keeps it; skipping every leading blank would shift every field.
    const auto numbersLine = reader.readLine();
    if (!numbersLine || numbersLine->empty() || numbersLine->front() != ' ') return failed(TicketError::BadNumbersLine);
    auto numbers = fieldsOf(std::string_view(*numbersLine).substr(1), numberCount(game, *lines), game.highestNumber);
    if (!numbers) return failed(TicketError::BadNumbersLine);

    TicketRead read;
    read.ticket.lines = static_cast<int>(*lines);
    read.ticket.numbers = std::move(*numbers);
    if (game.hasPowerball) {
        const auto powerballLine = reader.readLine();
        auto powerballs = powerballLine
                              ? fieldsOf(*powerballLine, static_cast<std::size_t>(*lines), game.highestPowerball)
                              : std::nullopt;
        if (!powerballs) return failed(TicketError::BadPowerballLine);
        read.ticket.powerballs = std::move(*powerballs);
    }
    return read;
}

}  // namespace ps::tickets
