#include "app/textfiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "app/convert.h"

namespace ps::files {

namespace {

// Every file the program keeps is a few lines long; anything bigger is not
// one of ours and is refused rather than read into memory.
constexpr std::size_t maxFileBytes = 1024 * 1024;

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The one temporary name of a target: a crash can leave at most this file
// behind, and the next write of the same target replaces it. Long names are
// cut so that the temporary name stays within limits.
std::string tempNameOf(const std::string& name) { return "." + name.substr(0, 64) + ".tmp"; }

int openRetrying(const char* path, int flags, mode_t mode) {
    int fd;
    do fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// An unnamed file in this folder, where the kernel offers one: a crash before
// it is linked in leaves nothing. Mode 0666 so that the umask (and any default
// ACL) applies exactly as to a file created in place.
int openUnnamed() { return openRetrying(".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); }

// Gives the unnamed file its temporary name, ready for the rename.
bool linkUnnamed(int fd, const std::string& tempName) {
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    ::unlink(tempName.c_str());
    return ::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, tempName.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Makes renames and removals in this folder durable. Best effort: a file
// system may be unable to sync a folder, and what was done stands either way.
void syncFolder() {
    const int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// How a written file takes its name.
enum class Place {
    Replace,  // over the file of that name, if there is one
    New,      // only where no file has that name: the writer then knows that it created it
};

// Gives the temporary file the name `name` unless a file has it. Where the
// file system has no such rename (NFS), a second link, which refuses a name in
// use as well.
bool renameNew(const std::string& tempName, const std::string& name) {
    if (::renameat2(AT_FDCWD, tempName.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL || ::link(tempName.c_str(), name.c_str()) != 0) return false;
    ::unlink(tempName.c_str());
    return true;
}

bool writeBytes(const std::string& name, const std::string& bytes, Place place) {
    if (!safeName(name)) return false;
    const std::string tempName = tempNameOf(name);
    int fd = openUnnamed();
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        // No unnamed files on this file system: the fixed name, never a link.
        ::unlink(tempName.c_str());
        fd = openRetrying(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) return false;
    }
    bool ok = writeAll(fd, bytes);
    if (ok) {
        int r;
        do r = ::fsync(fd);
        while (r < 0 && errno == EINTR);
        ok = r == 0;
    }
    if (ok && unnamed) ok = linkUnnamed(fd, tempName);
    // After EINTR the descriptor is gone on Linux and the data already synced.
    if (::close(fd) != 0 && errno != EINTR) ok = false;
    if (ok) ok = place == Place::New ? renameNew(tempName, name) : ::rename(tempName.c_str(), name.c_str()) == 0;
    if (!ok) {
        ::unlink(tempName.c_str());
        return false;
    }
    syncFolder();
    return true;
}

bool noSuchFile(int error) { return error == ENOENT || error == ENOTDIR; }

// The whole of a plain file of ours; nothing when it is missing, unreadable,
// not a plain file or too big to be one of ours. `missing`, if given, tells
// whether there was no file of that name at all.
std::optional<std::string> readAll(const std::string& name, bool* missing = nullptr) {
    if (missing) *missing = false;
    // O_NONBLOCK: a pipe of that name must not hang the program in open().
    int fd;
    do {
        fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (missing) *missing = noSuchFile(errno);
        return std::nullopt;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) <= maxFileBytes;
    std::string data;
    char buf[8192];
    while (ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else if (n == 0) {
            break;
        } else {
            data.append(buf, static_cast<std::size_t>(n));
            if (data.size() > maxFileBytes) ok = false;  // grew while being read
        }
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return data;
}

// Where a file waits while it is replaced, beside its temporary name.
std::string keptNameOf(const std::string& name) { return "." + name.substr(0, 64) + ".old"; }

std::string bytesOf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

enum class Kept {
    Aside,   // the file is kept under its hidden name
    Absent,  // there is no file of that name
    Failed,  // it could not be kept, or whether there is one could not be told
};

// Keeps the file `name` under `kept`, so that it can come back whole by a
// rename. A second link costs no room; a copy, where links are refused, does.
Kept keepAside(const std::string& name, const std::string& kept) {
    ::unlink(kept.c_str());  // one that a crash left
    if (::linkat(AT_FDCWD, name.c_str(), AT_FDCWD, kept.c_str(), 0) == 0) return Kept::Aside;
    if (noSuchFile(errno)) return Kept::Absent;
    bool missing = false;
    const std::optional<std::string> bytes = readAll(name, &missing);
    if (missing) return Kept::Absent;
    return bytes && writeBytes(kept, *bytes, Place::Replace) ? Kept::Aside : Kept::Failed;
}

}  // namespace

bool safeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        // Control characters: C0, DEL and, one byte each in Latin-1, C1.
        // ':' would name a drive or a stream elsewhere; refusing it costs nothing.
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

std::string wholeNumberLine(long n) { return " " + numberText(n) + " "; }

bool writeLines(const std::string& name, const std::vector<std::string>& lines) {
    return writeBytes(name, bytesOf(lines), Place::Replace);
}

PairWritten writePair(const std::string& first, const std::vector<std::string>& firstLines, const std::string& second,
                      const std::vector<std::string>& secondLines) {
    if (!safeName(first) || !safeName(second)) return PairWritten::Neither;
    const std::string kept = keptNameOf(first);
    const Kept old = keepAside(first, kept);
    if (old == Kept::Failed) return PairWritten::Neither;
    const bool existed = old == Kept::Aside;
    if (!writeBytes(first, bytesOf(firstLines), existed ? Place::Replace : Place::New)) {
        if (existed) ::unlink(kept.c_str());
        return PairWritten::Neither;
    }
    if (writeLines(second, secondLines)) {
        if (existed) ::unlink(kept.c_str());
        return PairWritten::Both;
    }
    // Undone without writing a byte, so that a full disk cannot stop it.
    const bool undone = existed ? ::rename(kept.c_str(), first.c_str()) == 0 : ::unlink(first.c_str()) == 0;
    if (!undone) return PairWritten::FirstOnly;
    syncFolder();
    return PairWritten::Neither;
}

PairWritten finishPair(const std::string& first, const std::string& second,
                       const std::vector<std::string>& secondLines) {
    if (!safeName(first)) return PairWritten::Neither;
    if (!writeLines(second, secondLines)) return PairWritten::FirstOnly;
    ::unlink(keptNameOf(first).c_str());
    syncFolder();
    return PairWritten::Both;
}

bool Reader::open(const std::string& name) {
    data_.clear();
    pos_ = 0;
    if (!safeName(name)) return false;
    std::optional<std::string> data = readAll(name);
    if (!data) return false;
    data_ = std::move(*data);
    return true;
}

bool Reader::atEnd() const { return pos_ >= data_.size(); }

std::size_t Reader::lineEnd(std::size_t from, std::size_t& next) const {
    for (std::size_t i = from; i < data_.size(); ++i) {
        if (data_[i] == '\n') {
            next = i + 1;
            return i > from && data_[i - 1] == '\r' ? i - 1 : i;
        }
    }
    next = data_.size();
    // A file cut off between CR and LF: the CR still ends the line.
    if (next > from && data_[next - 1] == '\r') return next - 1;
    return next;
}

std::optional<std::string> Reader::readLine() {
    if (atEnd()) return std::nullopt;
    std::size_t next = 0;
    const std::size_t end = lineEnd(pos_, next);
    std::string line = data_.substr(pos_, end - pos_);
    pos_ = next;
    return line;
}

Existence existence(const std::string& name) {
    if (!safeName(name)) return Existence::Absent;
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? Existence::Present : Existence::Absent;
    return noSuchFile(errno) ? Existence::Absent : Existence::Unknown;
}

bool remove(const std::string& name) {
    if (!safeName(name)) return false;
    return ::unlink(name.c_str()) == 0;
}

}  // namespace ps::files
