#include "draws/draw_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/form.h"
#include "support/temp_folder.h"

using namespace ps;
using namespace ps::test;
using draws::CurrentDraw;

namespace {

class DrawFile : public TempFolder {};

const CurrentDraw draw725{"725", "X0309172230381104", "Z17033822"};

// Stores the draw as the draw entry screen does: both files or neither.
bool saved(const CurrentDraw& draw) { return draws::replaceCurrentDraw(draw) == files::PairWritten::Both; }

}  // namespace

TEST_F(DrawFile, ExampleDrawIsWrittenByteForByteAndReadsBack) {
    ASSERT_TRUE(saved(draw725));
    EXPECT_EQ(get("DrawNumber"), "725\r\n");
    EXPECT_EQ(get("725"), draw725File);
    EXPECT_EQ(draws::readCurrentDraw(), draw725);
}

TEST_F(DrawFile, LinesOfOneGameOnlyOrWithOddFieldsReadBackAsWritten) {
    const CurrentDraw cases[] = {
        {"725", "", "Z17033822"},                   // Strike numbers only
        {"725", "X0309172230381104", ""},           // Lotto numbers only
        {"725", "", ""},                            // none yet
        {"725", "X5 09172230381104", "Z5 033822"},  // a first field typed as a digit and a blank
        {"725", "X3,09172230381104", "Z1,033822"},  // a digit and a comma
    };
    for (const CurrentDraw& draw : cases) {
        ASSERT_TRUE(saved(draw));
        EXPECT_EQ(get("725"), draw.drawNo + "\r\n" + draw.lottoLine + "\r\n" + draw.strikeLine + "\r\n");
        EXPECT_EQ(draws::readCurrentDraw(), draw) << draw.lottoLine << " / " << draw.strikeLine;
        EXPECT_EQ(draws::readPickedDraw("725"), draw);
    }
}

TEST_F(DrawFile, FieldsArePairsAfterTheMarker) {
    const std::string lotto = "X0309172230381104";
    const std::vector<std::string> expected = {"03", "09", "17", "22", "30", "38", "11", "04"};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(draws::field(lotto, k), expected[k - 1]) << k;

    const struct {
        const char* line;
        int k;
        const char* field;
    } cases[] = {
        {"Z5 033822", 1, "5 "},
        {"Z17033822", 4, "22"},
        {"Z17033822", 5, ""},  // past the end
        {"", 1, ""},
        {"", 8, ""},
        {"X030", 2, "0"},  // a short line: fewer characters
        {"X03", 2, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(draws::field(c.line, c.k), c.field) << c.line << " field " << c.k;
}

TEST_F(DrawFile, ADrawNumberNamesTheFileOfExactlyThatText) {
    ASSERT_TRUE(saved(draw725));
    ASSERT_TRUE(saved({"0725", "X0102030405060708", ""}));
    EXPECT_EQ(get("DrawNumber"), "0725\r\n");
    EXPECT_EQ(get("0725"), "0725\r\nX0102030405060708\r\n\r\n");
    EXPECT_EQ(get("725"), draw725File);

    EXPECT_EQ(draws::readCurrentDraw(), (CurrentDraw{"0725", "X0102030405060708", ""}));
    // A pick names the file by the number text of the item.
    EXPECT_EQ(draws::readPickedDraw("725"), draw725);

    // A comma in the draw number neither cuts it nor shifts the lines after it.
    const CurrentDraw comma{"725,5", "X0102030405060708", "Z01020304"};
    ASSERT_TRUE(saved(comma));
    EXPECT_EQ(draws::readCurrentDraw(), comma);
}

TEST_F(DrawFile, MissingOrShortFilesGiveWhatThereIsAndWriteNothing) {
    const struct {
        const char* drawNumber;  // nullptr: no "DrawNumber"
        const char* drawFile;    // the bytes of "725"; nullptr: none
        CurrentDraw expected;
    } cases[] = {
        {nullptr, draw725File, {}},
        {"", draw725File, {}},
        {"725\r\n", nullptr, {"725", "", ""}},
        {"725\r\n", "", {"725", "", ""}},
        {"725\r\n", "725\r\n", {"725", "", ""}},
        {"725\r\n", "725\r\nX0309172230381104\r\n", {"725", "X0309172230381104", ""}},
        {"725", "725\nX0309172230381104\nZ17033822", draw725},  // LF alone, no last line end
        {"  725\r\n", draw725File, draw725},
        // Line 1 gives the draw number as written; a blank one says nothing.
        {"725\r\n", "725abc\r\n\r\nZ17033822\r\n", {"725abc", "", "Z17033822"}},
        {"725\r\n", "\r\n\r\nZ17033822\r\n", {"725", "", "Z17033822"}},
    };
    for (const auto& c : cases) {
        putOrRemove("DrawNumber", c.drawNumber);
        putOrRemove("725", c.drawFile);
        const auto before = snapshot();
        EXPECT_EQ(draws::readCurrentDraw(), c.expected)
            << ::testing::PrintToString(c.drawNumber ? c.drawNumber : "(none)") << " "
            << ::testing::PrintToString(c.drawFile ? c.drawFile : "(none)");
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(DrawFile, APickedDrawWithoutAFileKeepsTheItemAsItsNumber) {
    EXPECT_EQ(draws::readPickedDraw("700"), (CurrentDraw{"700", "", ""}));
    put("700", "700\r\nX0102030405060708\r\n");
    EXPECT_EQ(draws::readPickedDraw("700"), (CurrentDraw{"700", "X0102030405060708", ""}));
}

TEST_F(DrawFile, AFailedWriteLeavesTheCurrentDrawAsItWas) {
    ASSERT_TRUE(saved(draw725));
    // A draw number that cannot name a file in this folder.
    EXPECT_FALSE(saved({"725/1", "X0102030405060708", ""}));
    EXPECT_FALSE(saved({"", "X0102030405060708", ""}));
    EXPECT_EQ(get("DrawNumber"), "725\r\n");
    EXPECT_EQ(draws::readCurrentDraw(), draw725);

    // "DrawNumber" that cannot be replaced: the failure is reported and the new draw file taken back.
    std::filesystem::remove("DrawNumber");
    std::filesystem::create_directory("DrawNumber");
    EXPECT_FALSE(draws::writeDrawNumber("725"));
    EXPECT_FALSE(saved({"726", "", "Z01020304"}));
    EXPECT_FALSE(std::filesystem::exists("726"));
}

TEST_F(DrawFile, ASaveIsAllOrNothingAndPutsTheOldDrawBackByteForByte) {
    const std::string old700 = "700\nX0102030405060708\nZ09101112\n";  // LF ends, as another editor leaves them
    const std::string new700 = "700\r\nX0512192331400703\r\n\r\n";
    using Files = std::map<std::string, std::string>;
    const struct {
        const char* name;
        Files before;
        const char* folder;  // stands where a file goes, so that its replace fails
        files::PairWritten result;
        Files after;
    } cases[] = {
        {"stored draw",
         {{"DrawNumber", "725\r\n"}, {"700", old700}},
         nullptr,
         files::PairWritten::Both,
         {{"DrawNumber", "700\r\n"}, {"700", new700}}},
        {"new draw",
         {{"DrawNumber", "725\r\n"}},
         nullptr,
         files::PairWritten::Both,
         {{"DrawNumber", "700\r\n"}, {"700", new700}}},
        {"a copy kept by a crash is cleared",
         {{"DrawNumber", "725\r\n"}, {"700", old700}, {".700.old", "x"}},
         nullptr,
         files::PairWritten::Both,
         {{"DrawNumber", "700\r\n"}, {"700", new700}}},
        {"stored draw, DrawNumber cannot follow",
         {{"700", old700}},
         "DrawNumber",
         files::PairWritten::Neither,
         {{"700", old700}}},
        {"new draw, DrawNumber cannot follow", {}, "DrawNumber", files::PairWritten::Neither, {}},
        {"the draw file cannot be replaced",
         {{"DrawNumber", "725\r\n"}},
         "700",
         files::PairWritten::Neither,
         {{"DrawNumber", "725\r\n"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempFolder folder;
        for (const auto& [name, bytes] : c.before) put(name, bytes);
        if (c.folder) std::filesystem::create_directory(c.folder);
        EXPECT_EQ(draws::replaceCurrentDraw({"700", "X0512192331400703", ""}), c.result);
        EXPECT_EQ(snapshot(), c.after);
    }
}

// After "DrawNumber" could not follow and the old draw file could not be put
// back either: the draw file holds the new draw, the old one is kept aside.
TEST_F(DrawFile, ASaveLeftHalfDoneIsFinishedByDrawNumberAlone) {
    const std::string old700 = "700\nX0102030405060708\nZ09101112\n";
    const std::string new700 = "700\r\nX0512192331400703\r\n\r\n";
    const CurrentDraw draw{"700", "X0512192331400703", ""};
    using Files = std::map<std::string, std::string>;
    const struct {
        const char* name;
        const char* folder;  // stands where "DrawNumber" goes
        files::PairWritten result;
        Files after;
    } cases[] = {
        {"DrawNumber follows", nullptr, files::PairWritten::Both, {{"DrawNumber", "700\r\n"}, {"700", new700}}},
        {"DrawNumber fails again",
         "DrawNumber",
         files::PairWritten::FirstOnly,
         {{"700", new700}, {".700.old", old700}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempFolder folder;
        put("700", new700);
        put(".700.old", old700);
        if (c.folder) {
            std::filesystem::create_directory(c.folder);
        } else {
            put("DrawNumber", "725\r\n");
        }
        EXPECT_EQ(draws::finishCurrentDraw(draw), c.result);
        EXPECT_EQ(snapshot(), c.after);
    }
}

TEST_F(DrawFile, PowerballIsShownFrom711ByTheStrictNumber) {
    const struct {
        const char* drawNo;
        bool shown;
    } cases[] = {
        {"710", false},    {"711", true}, {" 711 ", true}, {"0710", false}, {"0725", true},   {"710.5", false},
        {"1500", true},    {"1", false},  {"", false},     {"abc", false},  {"725abc", true},  // no strict number:
        {"710abc", false},                                                                     // its leading value
    };
    for (const auto& c : cases) EXPECT_EQ(draws::showsPowerball(c.drawNo), c.shown) << '"' << c.drawNo << '"';
}

TEST_F(DrawFile, DrawListHoldsPlainNumberTextsFromTheFirstDrawTo1500) {
    for (const char* name : {"1", "292", "293", "710", "711", "725", "0725", "1500", "1501", "1768", "725 ", "x"}) {
        put(name, "x\r\n");
    }
    std::filesystem::create_directory("5");
    const struct {
        int first;
        std::vector<std::string> items;
    } cases[] = {
        {games::lotto.firstDraw, {"1", "292", "293", "710", "711", "725", "1500"}},
        {games::strike.firstDraw, {"293", "710", "711", "725", "1500"}},
        {games::powerball.firstDraw, {"711", "725", "1500"}},
    };
    for (const auto& c : cases) EXPECT_EQ(draws::drawNames(c.first), c.items) << c.first;
}
