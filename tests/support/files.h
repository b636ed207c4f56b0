// For tests of what reaches the disk: folders to write in, and what the host logs meanwhile.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "host/storage/folder.h"

namespace hotcargo::test {

// Stands in for a disk folder, with switches that make its operations fail and counters of the
// attempts.
class MemoryFolder final : public host::Folder {
public:
    std::map<std::string, std::string> files;
    bool ignores_case = false;
    bool reads_fail = false;
    bool writes_fail = false;
    bool renames_fail = false;
    int reads = 0;
    int writes = 0;  // attempted

    std::optional<std::string> read(std::string_view name) override {
        ++reads;
        // A file that does not exist reads as empty text even while reads fail. Only an existing
        // one gives nullopt, which keeps the two cases apart.
        if (!exists(name)) return "";
        return reads_fail ? std::nullopt : std::optional(files[key(name)]);
    }
    bool exists(std::string_view name) override { return files.contains(key(name)); }
    bool write(std::string_view name, std::string_view text) override {
        ++writes;
        if (!writes_fail) files[key(name)] = text;
        return !writes_fail;
    }
    bool rename(std::string_view name, std::string_view new_name) override {
        if (renames_fail) return false;
        // A name that does not exist throws here instead of returning false, and a file already
        // under the new name is replaced.
        files[key(new_name)] = files.at(key(name));
        remove(name);
        return true;
    }
    void remove(std::string_view name) override { files.erase(key(name)); }

private:
    std::string key(std::string_view name) const {
        std::string key(name);
        // Every access goes through this key, so "A.ini" and "a.ini" are then one file.
        if (ignores_case) std::ranges::transform(key, key.begin(), ::tolower);
        return key;
    }
};

// A real folder, gone again at the end of the test.
class TemporaryFolder : Interface {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "hotcargo-XXXXXX";
        // mkdtemp writes the name it chose over the X's, so the path is taken from the pattern
        // only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path = pattern;
    }
    ~TemporaryFolder() override {
        // The overload with an error code reports a failed removal there and does not throw out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

// Takes the place of the standard error stream while it lives.
class CapturedLog : Interface {
public:
    ~CapturedLog() override { std::cerr.rdbuf(original_); }

    std::string text() const { return log_.str(); }
    long lines() const { return std::ranges::count(text(), '\n'); }

private:
    std::ostringstream log_;
    // Swaps the buffers and keeps the old one. It must stay declared after log_, whose buffer it
    // uses; the destructor puts the old one back before log_ goes.
    std::streambuf* original_ = std::cerr.rdbuf(log_.rdbuf());
};

}  // namespace hotcargo::test
