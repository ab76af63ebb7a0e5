#pragma once
// Plain text files in the current directory, named exactly as given.
// Lines are written with CR LF; lines ending in LF alone read the same.
// Bytes are kept as they are (no code-page conversion).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ps::files {

// A name that stays in the current directory: not empty, no path separator
// ('/' or '\\'), not "." or "..", no control character (C0, DEL or C1), no ':'
// (a drive or a stream on other systems). Every operation below refuses any
// other name (reads find nothing, writes and deletions fail).
bool safeName(std::string_view name);

// The line that writing a whole number gives: " 4 " for 4.
std::string wholeNumberLine(long n);

// Replaces the file with these lines, each ending in CR LF: the lines go to an
// unnamed temporary file in the same folder, which is flushed to disk, linked
// in under one fixed temporary name and renamed over the old one, so the file
// is always either the old one or the new one whole, and a crash leaves at
// most that one temporary file, which the next write clears. False when the
// name is refused or any step fails (the old file then stays). Written here,
// not with QSaveFile, which in Qt 6.4 can report success after a failed write.
bool writeLines(const std::string& name, const std::vector<std::string>& lines);

enum class PairWritten {
    Both,       // each file holds its new lines
    Neither,    // each file is as it was
    FirstOnly,  // the first holds its new lines and could not be put back; the second is as it was
};

// Replaces `first`, then `second`, each as writeLines does, all or nothing.
// Before `first` is replaced, the old file is kept aside under a hidden name
// of its own: a second link to it, or where the file system has none, a copy
// of its bytes (no room for the copy: nothing is written). Whether there is
// an old `first` is learnt from that step alone: only where it finds no such
// file is `first` new, and then it is put in place only if no file has taken
// the name meanwhile; any other failure writes nothing. When `second` fails,
// `first` goes back by a rename (a new one, which this save created, is
// removed), which needs no room on the disk and restores the very bytes.
// FirstOnly when even that failed: the old `first` then stays kept aside. A
// crash between the two replaces leaves it kept aside too; the next replace of
// `first` clears it.
PairWritten writePair(const std::string& first, const std::vector<std::string>& firstLines, const std::string& second,
                      const std::vector<std::string>& secondLines);

// Goes on with a writePair that gave FirstOnly, `first` still holding its new
// lines: replaces `second` alone and then lets the old `first` kept aside go.
// Both, or FirstOnly when `second` failed again.
PairWritten finishPair(const std::string& first, const std::string& second,
                       const std::vector<std::string>& secondLines);

// Sequential reading of one file, line by line.
class Reader {
public:
    // Opens and reads the whole file; false when it is missing, unreadable,
    // not a plain file, over 1 MiB (none of ours is) or the name is refused
    // (the reader then gives no lines).
    bool open(const std::string& name);
    // The next line, whole and commas included, blanks kept at both ends,
    // without its line end; nothing once past the end.
    std::optional<std::string> readLine();
    bool atEnd() const;

private:
    // Where the line starting at `from` ends (before CR LF or LF); `next` gets
    // the start of the following line.
    std::size_t lineEnd(std::size_t from, std::size_t& next) const;

    std::string data_;
    std::size_t pos_ = 0;
};

enum class Existence {
    Absent,   // no file of that name, or no plain file, or a refused name
    Present,  // a plain file of exactly that name
    Unknown,  // the probe failed for another reason (an I/O error, a loop of links): there may be one
};

// Whether a file of exactly this name exists in the current directory (one
// probe, no listing). Only "no such file" is taken as Absent.
Existence existence(const std::string& name);

// Removes the file; false when the name is refused or it could not be removed.
bool remove(const std::string& name);

}  // namespace ps::files
