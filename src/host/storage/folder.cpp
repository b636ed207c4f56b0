/*
 * Keeps files by name under one data folder. Failed system calls throw std::system_error, and
 * attempt, which wraps the work of reading, writing, renaming and removing, turns that into a log
 * line and a false result. A write fills a temporary file and renames it into place only when the
 * text is on disk and reads back the same, so a failure before that leaves the old file whole.
 */
#include "host/storage/folder.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "host/log.h"

namespace hotcargo::host {
namespace {

namespace fs = std::filesystem;

// No file of the game's comes near this; one that does is not worth the memory.
constexpr std::size_t largest_file = std::size_t{4} << 20U;

// Throws the error that a failed system call left behind.
template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

// Owns one open file. A copy would close the same descriptor twice, so copying is deleted.
class Descriptor {
public:
    // Never blocks, whatever kind of file someone has put under the name.
    Descriptor(const fs::path& path, int flags)
        : fd_(checked(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(fd_); }

    std::string read_all() const {
        std::string text;
        std::array<char, 8192> block{};
        // A count of 0 is the end of the file and ends the loop.
        while (const ssize_t count = checked(::read(fd_, block.data(), block.size()))) {
            text.append(block.data(), static_cast<std::size_t>(count));
            // Tested after each block, so that even a source without an end is given up, at most
            // one block past the limit.
            if (text.size() > largest_file) throw std::system_error(EFBIG, std::generic_category());
        }
        return text;
    }

    void write_all(std::string_view text) const {
        // The system may take only part of the text at once, so the loop goes on with what is
        // left.
        while (!text.empty()) {
            const ssize_t count = checked(::write(fd_, text.data(), text.size()));
            text.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void sync() const { checked(::fsync(fd_)); }

private:
    int fd_;
};

// Makes a rename or a removal last. Not every file system can, and the change stands anyway.
void sync_folder(const fs::path& folder) {
    try {
        Descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
    } catch (const std::system_error&) {
        return;
    }
}

// Whether the action went through.
template <class Action>
bool attempt(const std::string& verb, const fs::path& file, Action action) {
    // The file system library's own exceptions derive from std::system_error, so a failed
    // fs::rename is caught here too.
    try {
        action();
        return true;
    } catch (const std::system_error& error) {
        log_line("cannot " + verb + " " + file.string() + ": " + error.code().message());
        return false;
    }
}

}  // namespace

DiskFolder::DiskFolder(fs::path path) : path_(std::move(path)) {
    std::error_code error;
    // A folder that is already there is no error.
    fs::create_directories(path_, error);
    if (error) {
        throw std::runtime_error("cannot use " + path_.string() +
                                 " as the data folder: " + error.message());
    }
}

std::optional<std::string> DiskFolder::read(std::string_view name) {
    // A missing file reads as empty text, while no value means that it could not be read. Callers
    // need the difference, so as not to write over a file they failed to read.
    if (!exists(name)) return "";

    const fs::path file = path_ / name;
    std::optional<std::string> text;
    // The text is assigned only when the whole file has been read, so a failure halfway does not
    // return a part.
    attempt("read", file, [&] { text = Descriptor(file, O_RDONLY).read_all(); });
    return text;
}

bool DiskFolder::exists(std::string_view name) {
    // Only ENOENT means absent. After another error, such as a denied permission, the file counts
    // as present, so that read tries it and reports the failure.
    return ::access((path_ / name).c_str(), F_OK) == 0 || errno != ENOENT;
}

bool DiskFolder::write(std::string_view name, std::string_view text) {
    const fs::path file = path_ / name;
    // In the same folder as the target, so that the rename can replace the old file in one step.
    const fs::path aside = file.string() + ".tmp";
    const bool written = attempt("write", file, [&] {
        const Descriptor out(aside, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        out.write_all(text);
        // This must come before the rename, or a crash could leave the file's name on text that
        // never reached the disk.
        out.sync();
        if (Descriptor(aside, O_RDONLY).read_all() != text) {
            throw std::system_error(EIO, std::generic_category());
        }
        fs::rename(aside, file);
        sync_folder(path_);
    });
    if (!written) ::unlink(aside.c_str());
    return written;
}

bool DiskFolder::rename(std::string_view name, std::string_view new_name) {
    return attempt("move", path_ / name, [&] {
        // A file that already has the new name is replaced.
        fs::rename(path_ / name, path_ / new_name);
        sync_folder(path_);
    });
}

void DiskFolder::remove(std::string_view name) {
    attempt("delete", path_ / name, [&] {
        // Removing a file that is not there is no error, so nothing is logged for it.
        fs::remove(path_ / name);
        sync_folder(path_);
    });
}

}  // namespace hotcargo::host
