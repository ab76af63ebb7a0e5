#pragma once
// The program keeps its draws and tickets in the current directory, so every
// test that touches files runs in a fresh one of its own.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace ps::test {

// A fresh, empty current directory for as long as it lives; then the old one
// is current again and the folder goes, with whatever the test left in it.
class ScopedTempFolder {
public:
    ScopedTempFolder() : home_(std::filesystem::current_path()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "ps-test-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder: " + tmpl);
        dir_ = tmpl;
        std::filesystem::current_path(dir_);
    }
    ~ScopedTempFolder() {
        std::error_code ec;
        std::filesystem::current_path(home_, ec);
        if (ec) ADD_FAILURE() << "cannot go back to " << home_ << ": " << ec.message();
        std::filesystem::remove_all(dir_, ec);
        if (ec) ADD_FAILURE() << "cannot remove " << dir_ << ": " << ec.message();
    }
    ScopedTempFolder(const ScopedTempFolder&) = delete;
    ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

private:
    std::filesystem::path home_;
    std::filesystem::path dir_;
};

// A fixture whose every test runs in a ScopedTempFolder.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override { folder_.emplace(); }
    void TearDown() override { folder_.reset(); }

private:
    std::optional<ScopedTempFolder> folder_;
};

// Files of the current directory, byte for byte.
inline void put(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }

inline std::string get(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file holds these bytes afterwards, or is gone for nullptr.
inline void putOrRemove(const std::string& name, const char* bytes) {
    std::filesystem::remove(name);
    if (bytes) put(name, bytes);
}

// Every plain file of the folder with its bytes.
inline std::map<std::string, std::string> snapshot() {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        if (e.is_regular_file()) out[e.path().filename().string()] = get(e.path().filename().string());
    }
    return out;
}

// Draw 725's file: Lotto 03 09 17 22 30 38, bonus 11, Powerball 04; Strike 17 03 38 22.
inline constexpr const char* draw725File = "725\r\nX0309172230381104\r\nZ17033822\r\n";

// What an installation supplies: draw 725, the current draw, which the main menu reads as it opens.
inline void installDraw725() {
    put("DrawNumber", "725\r\n");
    put("725", draw725File);
}

}  // namespace ps::test
