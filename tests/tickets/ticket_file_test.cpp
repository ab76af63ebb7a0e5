/*
 * Checks the ticket file layer end to end, each test working in a fresh ScopedTempFolder with
 * relative file names. Tests plant files with put, act through saveTicket, writeLastTicket,
 * readTicketFile or checkTicketAnswer, and compare results with get and snapshot. The expected
 * bytes pin down the format: a line-count line with a blank on each side, then the ticket's name,
 * then a numbers line of one blank followed by two characters per field. Powerball adds a line of
 * two-character fields, and every line ends in CR LF. Failure tests check both the reported result
 * and that the folder is left exactly as it was.
 */
#include "tickets/ticket_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "app/convert.h"
#include "support/temp_folder.h"
#include "tickets/ticket_list.h"

namespace fs = std::filesystem;
using namespace ps;
using namespace ps::test;
using namespace ps::tickets;

namespace {

using Fields = std::vector<std::string>;
using Names = std::vector<std::string>;

// The fields as they are shown on paper, one blank between two: "03 12 17".
Fields fields(const std::string& spaced) {
    Fields out;
    // Steps by three, taking two characters and skipping the blank: "03 12 17" (8 characters)
    // gives i = 0, 3, 6 and so "03", "12", "17". The last field needs no blank after it.
    for (std::size_t i = 0; i < spaced.size(); i += 3) out.push_back(spaced.substr(i, 2));
    return out;
}

// Twenty-four fields, six per line over four Lotto lines. kLottoLine holds the same fields as the
// numbers line stores them: one blank, then the fields run together, 1 + 48 = 49 characters.
const std::string kLottoNumbers = "03 12 17 22 30 38 01 05 09 14 27 33 02 08 15 21 29 40 06 11 18 24 35 39";
const std::string kLottoLine = " 031217223038010509142733020815212940061118243539";

// A ticket of n lines whose every field is "01".
Ticket plainTicket(const GameRecord& game, int lines) {
    // Gives perLine fields for each line. A Powerball game also gets one powerball field per line;
    // any other game keeps powerballs empty.
    Ticket t{lines, Fields(static_cast<std::size_t>(game.perLine * lines), "01"), {}};
    if (game.hasPowerball) t.powerballs = Fields(static_cast<std::size_t>(lines), "01");
    return t;
}

std::vector<std::string> fileLines(const std::string& name) {
    std::vector<std::string> out;
    const std::string bytes = get(name);
    std::size_t from = 0;
    // Cuts at each CR LF, so a bare LF stays inside a line. When the loop ends, from sits just
    // past the last CR LF and equals the size only if nothing trails it; an empty file gives no
    // lines and passes.
    for (std::size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2) {
        out.push_back(bytes.substr(from, at - from));
    }
    EXPECT_EQ(from, bytes.size()) << "every line ends in CR LF";
    return out;
}

}  // namespace

// Each case is checked both ways, in separate fresh folders. Saving must produce exactly the
// expected bytes, and planting those bytes must read back as the same ticket, so neither direction
// can lean on the other.
TEST(TicketFile, SavedTicketsHaveExactlyTheirKnownBytesAndOpenAsSaved) {
    const struct {
        const GameRecord& game;
        std::string answer;
        Ticket ticket;
        std::string bytes;
    } cases[] = {
        {games::lotto, "7", {4, fields(kLottoNumbers), {}}, " 4 \r\nLotto # 7\r\n" + kLottoLine + "\r\n"},
        {games::strike,
         "12",
         {2, fields("07 12 33 01 28 19 35 40"), {}},
         " 2 \r\nStrike # 12\r\n 0712330128193540\r\n"},
        {games::powerball,
         "3",
         {4, fields(kLottoNumbers), fields("05 02 07 08")},
         " 4 \r\nP-Ball # 3\r\n" + kLottoLine + "\r\n05020708\r\n"},
    };
    for (const auto& c : cases) {
        const std::string name = ticketName(c.game, c.answer);
        {
            ScopedTempFolder folder;
            ASSERT_TRUE(saveTicket(c.game, name, c.ticket)) << name;
            EXPECT_EQ(get(name), c.bytes);
            // A successful save also rewrites lastTicketFile with the name and CR LF.
            EXPECT_EQ(get(lastTicketFile), name + "\r\n");
            EXPECT_EQ(snapshot().size(), 2u) << "nothing left beside the ticket and the last-ticket file";
        }
        {
            ScopedTempFolder folder;
            put(name, c.bytes);
            const TicketRead read = readTicketFile(c.game, name);
            ASSERT_TRUE(read.ok()) << name;
            EXPECT_EQ(read.ticket, c.ticket) << name;
        }
    }
}

TEST(TicketFile, LastTicketFileHoldsTheLatestNameAlone) {
    ScopedTempFolder folder;
    // A second write must replace the first rather than append to it.
    ASSERT_TRUE(writeLastTicket("Lotto # 7"));
    EXPECT_EQ(get("TicketNumber"), "Lotto # 7\r\n");
    ASSERT_TRUE(writeLastTicket("P-Ball # 3"));
    EXPECT_EQ(get("TicketNumber"), "P-Ball # 3\r\n");
}

// checkTicketAnswer accepts 1 to 1768, including "07" and "7a". ticketNames lists only names
// ending in a plain number from 1 to 100, so an accepted ticket can be saved yet not listed.
TEST(TicketFile, TicketNumbersOutside1To1768AreRefusedAndOnly1To100WrittenPlainlyAreListed) {
    const struct {
        const char* answer;
        TicketAnswer check;
        Names listed;
    } cases[] = {
        {"0", TicketAnswer::NotATicketNumber, {}},
        {"-3", TicketAnswer::NotATicketNumber, {}},
        {"abc", TicketAnswer::NotATicketNumber, {}},
        {"1769", TicketAnswer::NotATicketNumber, {}},
        {"1768.5", TicketAnswer::NotATicketNumber, {}},  // not rounded into range
        {"1", TicketAnswer::Accepted, {"Lotto # 1"}},
        {"100", TicketAnswer::Accepted, {"Lotto # 100"}},
        {"101", TicketAnswer::Accepted, {}},
        {"1768", TicketAnswer::Accepted, {}},
        {"07", TicketAnswer::Accepted, {}},
        {"7a", TicketAnswer::Accepted, {}},
    };
    for (const auto& c : cases) {
        ScopedTempFolder folder;
        EXPECT_EQ(checkTicketAnswer(games::lotto, c.answer), c.check) << c.answer;
        if (c.check == TicketAnswer::Accepted) {
            const std::string name = ticketName(games::lotto, c.answer);
            // Saved whether listed or not, so the empty lists for 101, 1768, "07" and "7a" come
            // from the listing rule and not from a missing file.
            ASSERT_TRUE(saveTicket(games::lotto, name, plainTicket(games::lotto, 4))) << c.answer;
            EXPECT_TRUE(fs::is_regular_file(name)) << c.answer;
        }
        EXPECT_EQ(ticketNames(games::lotto.ticketPrefix), c.listed) << c.answer;
    }
}

TEST(TicketFile, AnswersThatArePathsAreRefusedAndNothingIsWrittenAnywhere) {
    // Each answer points out of the folder or into a subfolder, or it holds a separator, dots or a
    // control character.
    for (const char* answer : {"../x", "a/b", "..", "7/../x", "7/b", "7\\b", "7..", "7\x01", "7\t", "7\r\n8"}) {
        ScopedTempFolder outer;
        // Working one level down means a file written through "../x" would land in the outer
        // folder and be counted below. After returning, the empty "in" must be the only entry.
        fs::create_directory("in");
        fs::current_path("in");
        EXPECT_EQ(checkTicketAnswer(games::lotto, answer), TicketAnswer::NotAFileName) << answer;
        // The file layer refuses such a name on its own as well.
        const std::string name = ticketName(games::lotto, answer);
        EXPECT_FALSE(saveTicket(games::lotto, name, plainTicket(games::lotto, 4))) << answer;
        EXPECT_EQ(readTicketFile(games::lotto, name).error, TicketError::Unreadable) << answer;
        fs::current_path("..");
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator("."), fs::recursive_directory_iterator()), 1)
            << answer << ": only the empty folder remains";
    }
    ScopedTempFolder folder;
    // Three hundred digits are expected to be refused as a file name, not as an out-of-range
    // number.
    EXPECT_EQ(checkTicketAnswer(games::lotto, std::string(300, '7')), TicketAnswer::NotAFileName);
}

TEST(TicketFile, Tickets2_10And100AreListedInNumberOrder) {
    ScopedTempFolder folder;
    for (const char* answer : {"100", "2", "10"}) {
        ASSERT_TRUE(saveTicket(games::lotto, ticketName(games::lotto, answer), plainTicket(games::lotto, 4)));
    }
    // Sorted by value; plain text order would give 10, 100, 2.
    EXPECT_EQ(ticketNames(games::lotto.ticketPrefix), (Names{"Lotto # 2", "Lotto # 10", "Lotto # 100"}));
}

TEST(TicketFile, NumbersLineHasTwoCharactersPerBoxAfterOneBlank) {
    const struct {
        const GameRecord& game;
        int lines;
        std::size_t numbersLength;
    } cases[] = {
        {games::lotto, 4, 49},   {games::lotto, 14, 169},     {games::strike, 1, 9},
        {games::strike, 12, 97}, {games::powerball, 14, 169},
    };
    // The numbers line is one blank plus two characters per field. Lotto with 4 lines of 6 fields
    // gives 1 + 48 = 49; Strike with 12 lines of 4 fields gives 1 + 96 = 97.
    for (const auto& c : cases) {
        ScopedTempFolder folder;
        const Ticket ticket = plainTicket(c.game, c.lines);
        ASSERT_TRUE(saveTicket(c.game, "t", ticket));
        const auto lines = fileLines("t");
        ASSERT_EQ(lines.size(), c.game.hasPowerball ? 4u : 3u);
        // The first line is the count between two blanks, for example " 4 ".
        EXPECT_EQ(lines[0], " " + numberText(c.lines) + " ");
        EXPECT_EQ(lines[2].size(), c.numbersLength) << c.game.ticketPrefix << c.lines;
        if (c.game.hasPowerball) {
            // One two-character Powerball field per line, with no leading blank.
            EXPECT_EQ(lines[3].size(), 2u * c.lines);
        }
        EXPECT_EQ(readTicketFile(c.game, "t").ticket, ticket);
    }
}

// Blanks and commas inside a field must survive a save and a read. This holds at the start or end
// of a line, in the Powerball line and with a comma in the file name.
TEST(TicketFile, FieldsTypedWithBlanksOrCommasOpenExactlyAsTyped) {
    Ticket lotto = plainTicket(games::lotto, 4);
    lotto.numbers[0] = " 5";  // a first field that begins with a blank
    lotto.numbers[1] = "5,";
    lotto.numbers[7] = "5 ";
    lotto.numbers[23] = "9 ";  // at the end of the line
    Ticket strike = plainTicket(games::strike, 1);
    strike.numbers = {" 5", "6,", ",7", "8 "};
    Ticket powerball = plainTicket(games::powerball, 4);
    powerball.numbers[0] = " 3";
    powerball.powerballs = {" 5", "5,", ",5", "5 "};
    const struct {
        const GameRecord& game;
        std::string name;
        Ticket ticket;
    } cases[] = {
        {games::lotto, "Lotto # 7", lotto},
        {games::strike, "Strike # 7", strike},
        {games::powerball, "P-Ball # 7", powerball},
        {games::lotto, "Lotto # 7,5", lotto},  // a comma in the name itself
    };
    for (const auto& c : cases) {
        ScopedTempFolder folder;
        ASSERT_TRUE(saveTicket(c.game, c.name, c.ticket)) << c.name;
        const TicketRead read = readTicketFile(c.game, c.name);
        ASSERT_TRUE(read.ok()) << c.name;
        EXPECT_EQ(read.ticket, c.ticket) << c.name;
    }

    // The file keeps its plain layout: a blank, then the fields as they are.
    ScopedTempFolder folder;
    ASSERT_TRUE(saveTicket(games::strike, "s", strike));
    // The Strike fields " 5", "6,", ",7", "8 " follow one blank, giving " " + " 56,,78 ". Only the
    // field width separates them; nothing is trimmed or escaped.
    EXPECT_EQ(get("s"), " 1 \r\ns\r\n  56,,78 \r\n");
    const TicketRead read = readTicketFile(games::strike, "s");
    ASSERT_TRUE(read.ok());
    // The trailing blank of "8 " does not stop its value from reading as 8.
    EXPECT_EQ(leadingValue(read.ticket.numbers[3]), 8);
}

// Every malformed or missing file must give its own error and an empty ticket, without the read
// touching the folder.
TEST(TicketFile, MalformedFilesGiveAnErrorAndAreLeftAsTheyWere) {
    const std::string pb = " 4 \r\nP-Ball # 3\r\n" + kLottoLine + "\r\n";
    const struct {
        const char* what;
        const GameRecord& game;
        std::optional<std::string> bytes;  // none: no file at all
        TicketError error;
    } cases[] = {
        {"missing", games::lotto, std::nullopt, TicketError::Unreadable},
        {"empty", games::lotto, "", TicketError::BadLineCount},
        {"line 1 abc", games::lotto, "abc\r\nt\r\n 01\r\n", TicketError::BadLineCount},
        {"line 1 4a", games::lotto, "4a\r\nt\r\n", TicketError::BadLineCount},
        {"line 1 4.5", games::lotto, "4.5\r\nt\r\n", TicketError::BadLineCount},
        {"3 lines of Lotto", games::lotto, " 3 \r\nt\r\n" + std::string(" ") + std::string(36, '1') + "\r\n",
         TicketError::BadLineCount},
        {"15 lines", games::lotto, " 15 \r\nt\r\n", TicketError::BadLineCount},
        {"0 lines of Strike", games::strike, " 0 \r\nt\r\n \r\n", TicketError::BadLineCount},
        {"13 lines of Strike", games::strike, " 13 \r\nt\r\n", TicketError::BadLineCount},
        {"no numbers line", games::strike, " 1 \r\nt\r\n", TicketError::BadNumbersLine},
        {"short numbers line", games::strike, " 2 \r\nt\r\n 010203040506070\r\n", TicketError::BadNumbersLine},
        {"no leading blank", games::strike, " 1 \r\nt\r\n01020304\r\n", TicketError::BadNumbersLine},
        {"field 41", games::strike, " 1 \r\nt\r\n 01024104\r\n", TicketError::BadNumbersLine},
        {"no Powerball line", games::powerball, pb, TicketError::BadPowerballLine},
        {"short Powerball line", games::powerball, pb + "0102030\r\n", TicketError::BadPowerballLine},
        {"Powerball field 09", games::powerball, pb + "01020309\r\n", TicketError::BadPowerballLine},
    };
    for (const auto& c : cases) {
        ScopedTempFolder folder;
        if (c.bytes) put("Lotto # 7", *c.bytes);
        // Taken after planting, so the read must change nothing, not even create the file in the
        // missing case.
        const auto before = snapshot();
        const TicketRead read = readTicketFile(c.game, "Lotto # 7");
        EXPECT_EQ(read.error, c.error) << c.what;
        // A failed read yields an empty Ticket, never a partly filled one.
        EXPECT_EQ(read.ticket, Ticket{}) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
    }

    // A folder of the ticket's name is no ticket file.
    ScopedTempFolder folder;
    fs::create_directory("Lotto # 7");
    // Reads the same as a missing file.
    EXPECT_EQ(readTicketFile(games::lotto, "Lotto # 7").error, TicketError::Unreadable);
}

// A ticket that readTicketFile would reject is refused before anything is written, and the planted
// "old" file stays untouched. Reasons include a wrong line or field count, a field width other
// than two, a line break, or a field out of range.
TEST(TicketFile, TicketsThatCouldNotBeOpenedAgainAreNotSaved) {
    // Copies a plain ticket and applies one change to it.
    const auto with = [](const GameRecord& game, int lines, auto change) {
        Ticket t = plainTicket(game, lines);
        change(t);
        return t;
    };
    const struct {
        const char* what;
        const GameRecord& game;
        Ticket ticket;
    } cases[] = {
        {"3 lines of Lotto", games::lotto, plainTicket(games::lotto, 3)},
        {"13 lines of Strike", games::strike, plainTicket(games::strike, 13)},
        {"a field short", games::lotto, with(games::lotto, 4, [](Ticket& t) { t.numbers.pop_back(); })},
        {"a field of one character", games::strike, with(games::strike, 1, [](Ticket& t) { t.numbers[1] = "5"; })},
        {"a field of three", games::strike, with(games::strike, 1, [](Ticket& t) { t.numbers[1] = "5  "; })},
        {"a field 41", games::strike, with(games::strike, 1, [](Ticket& t) { t.numbers[3] = "41"; })},
        {"a line break", games::strike, with(games::strike, 1, [](Ticket& t) { t.numbers[0] = "5\n"; })},
        {"no Powerball fields", games::powerball, with(games::powerball, 4, [](Ticket& t) { t.powerballs.clear(); })},
        {"Powerball 09", games::powerball, with(games::powerball, 4, [](Ticket& t) { t.powerballs[2] = "09"; })},
    };
    for (const auto& c : cases) {
        ScopedTempFolder folder;
        put("Lotto # 7", "old");
        EXPECT_FALSE(saveTicket(c.game, "Lotto # 7", c.ticket)) << c.what;
        EXPECT_EQ(snapshot(), (std::map<std::string, std::string>{{"Lotto # 7", "old"}})) << c.what;
    }
}

TEST(TicketFile, AFailedWriteIsReportedAndLeavesTheOldFile) {
    {
        // A folder stands where the files go: the rename fails, even for root.
        ScopedTempFolder folder;
        fs::create_directory("Lotto # 7");
        EXPECT_FALSE(saveTicket(games::lotto, "Lotto # 7", plainTicket(games::lotto, 4)));
        fs::create_directory("TicketNumber");
        EXPECT_FALSE(writeLastTicket("Lotto # 7"));
        EXPECT_TRUE(fs::is_directory("Lotto # 7"));
        EXPECT_TRUE(fs::is_directory("TicketNumber"));
        // Both failed saves leave nothing beside the two folders.
        EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
    }
    // The disk fills half way through (a file-size limit holds for root too).
    ScopedTempFolder folder;
    const std::string old = " 1 \r\nStrike # 7\r\n 01020304\r\n";
    put("Strike # 7", old);
    // SIGXFSZ would end the process once the write passes the limit. With it ignored, the write
    // fails with an error that saveTicket must report.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    rlimit oldLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    // Twenty bytes is less than the 12-line Strike file, whose numbers line alone is 97
    // characters, so the write stops part way.
    small.rlim_cur = 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = saveTicket(games::strike, "Strike # 7", plainTicket(games::strike, 12));
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    // The limit and the handler are already restored here, so a failing check runs under normal
    // conditions.
    EXPECT_FALSE(written);
    // The old ticket survives byte for byte, and no partial or temporary file remains.
    EXPECT_EQ(snapshot(), (std::map<std::string, std::string>{{"Strike # 7", old}}));
}

// saveTicket replaces both the ticket and the last-ticket file, or neither. Blocking either one
// with a folder must leave the other with its old contents.
TEST(TicketFile, ASaveWritesTheLastTicketFileAndTheTicketAllOrNothing) {
    using Files = std::map<std::string, std::string>;
    const std::string oldTicket = " 1 \nStrike # 7\n 01020304\n";  // LF ends: put back as they were
    const std::string oldLast = "Strike # 1\n";
    const struct {
        const char* what;
        const char* folder;  // stands where a file goes, so that its replace fails; nullptr: none
        bool saved;
        Files after;  // the new ticket's file aside
    } cases[] = {
        {"both replaced", nullptr, true, {{"TicketNumber", "Strike # 7\r\n"}}},
        {"the last-ticket file cannot be replaced", "TicketNumber", false, {{"Strike # 7", oldTicket}}},
        {"the ticket file cannot be replaced", "Strike # 7", false, {{"TicketNumber", oldLast}}},
    };
    const Ticket ticket = plainTicket(games::strike, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedTempFolder folder;
        put("Strike # 7", oldTicket);
        put("TicketNumber", oldLast);
        if (c.folder) {
            // Removes the planted file so that a folder of the same name can take its place.
            fs::remove(c.folder);
            fs::create_directory(c.folder);
        }
        EXPECT_EQ(saveTicket(games::strike, "Strike # 7", ticket), c.saved);
        Files files = snapshot();
        if (c.saved) {
            // The new ticket is checked by reading it back, then dropped so that after compares
            // only the rest.
            EXPECT_EQ(readTicketFile(games::strike, "Strike # 7").ticket, ticket);
            files.erase("Strike # 7");
        }
        EXPECT_EQ(files, c.after);
    }
}
