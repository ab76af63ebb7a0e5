/*
 * Tests the text-file layer. Each case runs in a fresh TempFolder whose put() and get() set and
 * read a file's raw bytes. writeLines() ends each line with CR LF and writes into a temporary file
 * that it then renames over the target. files::Reader hands lines back one by one until readLine()
 * returns nullopt. existence(), remove() and safeName() complete the set, and every one of these
 * operations refuses a name that safeName() rejects. A write must leave either the new file or the
 * old one, and no temporary file behind.
 */
#include "app/textfiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "app/convert.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using namespace ps;
using namespace ps::test;

namespace {

class TextFiles : public TempFolder {
protected:
    static std::set<std::string> names() {
        std::set<std::string> out;
        // directory_iterator skips . and .. but lists hidden names, so a leftover temporary file
        // such as .725.tmp would appear.
        for (const auto& e : fs::directory_iterator(".")) out.insert(e.path().filename().string());
        return out;
    }
    // Every line until the reader gives nothing.
    static std::vector<std::string> lines(const std::string& name) {
        files::Reader r;
        // EXPECT rather than ASSERT: a failed open is reported, and the loop below then yields no
        // lines.
        EXPECT_TRUE(r.open(name));
        std::vector<std::string> out;
        while (auto line = r.readLine()) out.push_back(*line);
        // Once readLine() has given nullopt, the reader must report being at its end.
        EXPECT_TRUE(r.atEnd());
        return out;
    }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(TextFiles, DrawFileIsWrittenByteForByteAndReadsBack) {
    ASSERT_TRUE(files::writeLines("725", {"725", "X0309172230381104", "Z17033822"}));
    // draw725File is the fixture's byte image of the installed draw, and each of its lines ends in
    // CR LF.
    EXPECT_EQ(get("725"), draw725File);
    EXPECT_EQ(lines("725"), (Lines{"725", "X0309172230381104", "Z17033822"}));

    // A first field typed as a digit and a blank stays in place.
    ASSERT_TRUE(files::writeLines("725", {"725", "", "Z5 033822"}));
    // An empty line becomes a bare CR LF, and the inner blank of "Z5 033822" is kept.
    EXPECT_EQ(get("725"), "725\r\n\r\nZ5 033822\r\n");
    EXPECT_EQ(lines("725"), (Lines{"725", "", "Z5 033822"}));
}

TEST_F(TextFiles, WholeNumberLineReadsBackAsItsNumber) {
    // A whole number is written with one blank on each side, e.g. 1500 becomes " 1500 ".
    EXPECT_EQ(files::wholeNumberLine(4), " 4 ");
    ASSERT_TRUE(files::writeLines("n", {files::wholeNumberLine(4), files::wholeNumberLine(1500), "x"}));
    EXPECT_EQ(get("n"), " 4 \r\n 1500 \r\nx\r\n");
    files::Reader r;
    ASSERT_TRUE(r.open("n"));
    // strictNumber() reads such a padded line back. value_or("") turns a missing line into an
    // empty string instead of dereferencing an empty optional.
    EXPECT_EQ(strictNumber(r.readLine().value_or("")), 4);
    EXPECT_EQ(strictNumber(r.readLine().value_or("")), 1500);
    EXPECT_EQ(strictNumber(r.readLine().value_or("")), std::nullopt);  // not a number
    // After the three written lines the reader gives nothing more.
    EXPECT_EQ(r.readLine(), std::nullopt);
}

TEST_F(TextFiles, LineEndsOfEitherKindAndAMissingLastLineEndReadTheSame) {
    // Each case pairs raw bytes with the expected lines. LF and CR LF both end a line, and a
    // missing last line end changes nothing. A lone CR at the very end is dropped, while a CR
    // followed by more text stays in the line. Empty input gives no lines; a lone CR LF gives one
    // empty line.
    const struct {
        const char* bytes;
        Lines expected;
    } cases[] = {
        {"725\r\n\r\nZ17033822\r\n", {"725", "", "Z17033822"}},
        {"725\n\nZ17033822\n", {"725", "", "Z17033822"}},
        {"725\r\n\r\nZ17033822", {"725", "", "Z17033822"}},
        {"725\n\r\nZ17033822\r", {"725", "", "Z17033822"}},
        {"  725  \r\n\t x\r\n", {"  725  ", "\t x"}},  // blanks kept at both ends
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"", {}},
        {"a\rb\r\n", {"a\rb"}},  // a CR alone is no line end
    };
    for (const auto& c : cases) {
        put("f", c.bytes);
        // PrintToString escapes the bytes, so a failing case shows its CR and LF.
        EXPECT_EQ(lines("f"), c.expected) << testing::PrintToString(std::string(c.bytes));
    }
}

TEST_F(TextFiles, CommasAndBlanksStayInTheLineTheyAreOn) {
    put("f", "a, b,c\r\n,\r\nlast,");
    // Commas never split a line; a line holding just a comma, or ending in one, comes back whole.
    EXPECT_EQ(lines("f"), (Lines{"a, b,c", ",", "last,"}));
    put("f", " x, y \r\n5,6,7\nz");
    EXPECT_EQ(lines("f"), (Lines{" x, y ", "5,6,7", "z"}));
}

TEST_F(TextFiles, ReopeningStartsOverOnTheNewFile) {
    put("a", "1\r\n2\r\n");
    put("b", "3\r\n");
    files::Reader r;
    ASSERT_TRUE(r.open("a"));
    // Reopening drops what was left of the first file.
    EXPECT_EQ(r.readLine(), "1");
    ASSERT_TRUE(r.open("b"));
    EXPECT_EQ(r.readLine(), "3");
    EXPECT_EQ(r.readLine(), std::nullopt);
    // A failed open leaves the reader at its end, and further reads keep giving nullopt.
    EXPECT_FALSE(r.open("missing"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.readLine(), std::nullopt);
    EXPECT_EQ(r.readLine(), std::nullopt);
}

TEST_F(TextFiles, OnlyPlainFilesOfModestSizeAreFilesOfOurs) {
    fs::create_directory("725");
    files::Reader r;
    // A folder under the name counts as absent and cannot be opened.
    EXPECT_EQ(files::existence("725"), files::Existence::Absent);
    EXPECT_FALSE(r.open("725"));
    EXPECT_EQ(files::existence("726"), files::Existence::Absent);

    // One byte over 1 MiB is enough for open() to refuse the file, though existence() still
    // reports it present.
    put("727", std::string(1024 * 1024 + 1, '7'));
    EXPECT_EQ(files::existence("727"), files::Existence::Present);
    EXPECT_FALSE(r.open("727"));
    EXPECT_EQ(r.readLine(), std::nullopt);

    // mkfifo creates a named pipe, which is not a plain file.
    ASSERT_EQ(::mkfifo("728", 0600), 0);
    EXPECT_FALSE(r.open("728"));  // returns at once rather than waiting for a writer
}

TEST_F(TextFiles, ExistsAndRemove) {
    put("Lotto # 5", "x\r\n");
    EXPECT_EQ(files::existence("Lotto # 5"), files::Existence::Present);
    // The name is matched exactly: a trailing blank or a different letter case names another file.
    EXPECT_EQ(files::existence("Lotto # 5 "), files::Existence::Absent);  // exactly that name
    EXPECT_EQ(files::existence("lotto # 5"), files::Existence::Absent);
    EXPECT_TRUE(files::remove("Lotto # 5"));
    EXPECT_EQ(files::existence("Lotto # 5"), files::Existence::Absent);
    // remove() reports false when there is nothing left to remove.
    EXPECT_FALSE(files::remove("Lotto # 5"));
}

// Only "no such file" is absence: a probe that fails for another reason (here
// a loop of links, in place of a failing disk) cannot tell.
TEST_F(TextFiles, AProbeThatFailsIsNotTakenForAMissingFile) {
    // 725 is a link to itself, so probing it fails with a loop. 726 points at a name that does not
    // exist, which is plain absence; existence() thus follows links.
    fs::create_symlink("725", "725");
    fs::create_symlink("nowhere", "726");
    EXPECT_EQ(files::existence("725"), files::Existence::Unknown);
    EXPECT_EQ(files::existence("726"), files::Existence::Absent);
}

TEST_F(TextFiles, NamesThatCouldLeaveTheFolderAreRefusedByEveryOperation) {
    fs::create_directory("sub");
    put("sub/f", "inside\r\n");
    put("a", "a\r\n");
    // The refused names cover empty and dot names, paths and separators, drive-like colons,
    // control bytes including NUL and DEL, and C1 bytes. std::string("a\0b", 3) needs its length
    // because a plain literal would end at the NUL.
    const std::string unsafe[] = {
        "",     ".",     "..",    "../x", "sub/f", "./a",  "/etc/passwd", "sub\\f",
        "C:",   "a:b",   "a\nb",  "a\rb", "a\tb",  "\x7f", "a\x1b",       std::string("a\0b", 3),
        "\x80", "a\x85", "a\x9f",  // C1 controls, as Latin-1 holds them
    };
    for (const auto& name : unsafe) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_FALSE(files::safeName(name));
        EXPECT_FALSE(files::writeLines(name, {"x"}));
        // A refused name is reported Absent, not Unknown, and the checks after the loop show that
        // nothing was created, removed or changed.
        EXPECT_EQ(files::existence(name), files::Existence::Absent);
        EXPECT_FALSE(files::remove(name));
        files::Reader r;
        EXPECT_FALSE(r.open(name));
        EXPECT_EQ(r.readLine(), std::nullopt);
    }
    EXPECT_EQ(names(), (std::set<std::string>{"sub", "a"}));
    EXPECT_EQ(get("sub/f"), "inside\r\n");
    EXPECT_EQ(get("a"), "a\r\n");

    for (const char* name :
         {"725", "0725", "DrawNumber", "Lotto # 5", "P-Ball # 12", ".a", "a..b", "\xe9t\xe9", "7\xa0"}) {
        EXPECT_TRUE(files::safeName(name)) << name;
    }
}

TEST_F(TextFiles, WritingReplacesTheFileWholeAndLeavesNothingElse) {
    // A umask of 022 makes the expected mode 0644 exact, and the old mask is restored before the
    // checks.
    const mode_t oldMask = ::umask(022);
    ASSERT_TRUE(files::writeLines("Strike # 7", {"a long first line", "second", "third", "\xe9"}));
    // The second, shorter write leaves none of the first file's longer content behind.
    ASSERT_TRUE(files::writeLines("Strike # 7", {"b"}));
    ::umask(oldMask);
    EXPECT_EQ(get("Strike # 7"), "b\r\n");
    // Only the target remains; no temporary file is left.
    EXPECT_EQ(names(), std::set<std::string>{"Strike # 7"});
    struct stat st {};
    ASSERT_EQ(::stat("Strike # 7", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);  // as a file created in place

    // An empty line list gives an empty file, which reads back as no lines.
    ASSERT_TRUE(files::writeLines("Strike # 7", {}));
    EXPECT_EQ(get("Strike # 7"), "");
    EXPECT_EQ(lines("Strike # 7"), Lines{});

    ASSERT_TRUE(files::writeLines("\xe9t\xe9", {"caf\xe9"}));  // bytes pass unchanged
    EXPECT_EQ(lines("\xe9t\xe9"), Lines{"caf\xe9"});
}

// A save cut short by a crash leaves at most one temporary file per target,
// under a fixed name, and the next save of that target clears it away.
TEST_F(TextFiles, ALeftoverTemporaryFileIsReplacedByTheNextWrite) {
    put(".725.tmp", "torn");
    put("725", "old\r\n");
    ASSERT_TRUE(files::writeLines("725", {"new"}));
    EXPECT_EQ(get("725"), "new\r\n");
    EXPECT_EQ(names(), std::set<std::string>{"725"});
}

TEST_F(TextFiles, AFailedWriteReturnsFalseAndLeavesTheOldFile) {
    // The rename fails: the target is a folder.
    fs::create_directory("725");
    put("725/keep", "k");
    // With a folder in the target's place the rename cannot succeed. writeLines() reports false,
    // the folder is left untouched and no temporary file remains.
    EXPECT_FALSE(files::writeLines("725", {"725"}));
    EXPECT_TRUE(fs::is_directory("725"));
    EXPECT_EQ(names(), std::set<std::string>{"725"});

    // The writing fails half way (a file-size limit holds for root too).
    put("DrawNumber", "725\r\n");
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    // SIGXFSZ is ignored so that exceeding the file-size limit makes the write fail with an error
    // instead of ending the test process.
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &old), 0);
    rlimit oldLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    // The limit is ten bytes, while the two lines take 24 bytes with their CR LF endings, so the
    // write stops part way.
    small.rlim_cur = 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit and the handler are restored right after the write, before any check produces
    // output or later tests run.
    const bool written = files::writeLines("DrawNumber", {"1234567890", "1234567890"});
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    ::sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(get("DrawNumber"), "725\r\n");
    // The folder from the first half remains, DrawNumber keeps its old bytes, and no temporary
    // file is left.
    EXPECT_EQ(names(), (std::set<std::string>{"725", "DrawNumber"}));
}
