/*
 * Moves each test into a new, uniquely named directory under the system temporary path and returns
 * it afterwards. SetUp remembers the starting directory before entering the new one, and TearDown
 * returns there before deleting the whole tree. put, get and snapshot use bare names, so they
 * always act inside the test's own directory.
 */
#pragma once
// Every test of the files runs in a fresh current directory of its own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace ps::testing {

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = std::filesystem::current_path();
        std::string tmpl = (std::filesystem::temp_directory_path() / "ps-draws-XXXXXX").string();
        // mkdtemp creates the directory and overwrites the XXXXXX inside tmpl, so tmpl then holds
        // the real path; on failure the assertion ends SetUp before the directory changes.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        // Leaving first, so the process is not sitting in the directory that is about to be
        // deleted.
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
    }

    static void put(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string get(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Every plain file of the folder with its bytes.
    static std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(".")) {
            if (e.is_regular_file()) out[e.path().filename().string()] = get(e.path().filename().string());
        }
        return out;
    }

private:
    std::filesystem::path home_;
    std::filesystem::path dir_;
};

}  // namespace ps::testing
