// The data folder, seen as files that are read and replaced whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/interface.h"

namespace hotcargo::host {

// An operation that fails logs one line and leaves the folder as it was.
class Folder : public Interface {
public:
    // The empty text when there is no such file; nothing when there is one that cannot be read.
    virtual std::optional<std::string> read(std::string_view name) = 0;
    // False only when the file is known to be absent.
    virtual bool exists(std::string_view name) = 0;
    virtual bool write(std::string_view name, std::string_view text) = 0;
    virtual bool rename(std::string_view name, std::string_view new_name) = 0;
    virtual void remove(std::string_view name) = 0;
};

// Writes aside, checks, syncs and renames, so that no crash or full disk costs the previous file.
class DiskFolder final : public Folder {
public:
    // Creates the folder if need be, and throws std::runtime_error if that cannot be done.
    explicit DiskFolder(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    std::optional<std::string> read(std::string_view name) override;
    bool exists(std::string_view name) override;
    bool write(std::string_view name, std::string_view text) override;
    bool rename(std::string_view name, std::string_view new_name) override;
    void remove(std::string_view name) override;

private:
    std::filesystem::path path_;
};

}  // namespace hotcargo::host
