/*
 * Holds an exclusive flock on the folder's own descriptor for as long as the object lives, since
 * closing that descriptor gives the lock up.
 */
#include "host/storage/folder_lock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hotcargo::host {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // A failed open, or a lock error other than EWOULDBLOCK, leaves the object built without a
    // lock. The destructor does not run after a throwing constructor, so the descriptor is closed
    // here first.
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd_);
        throw std::runtime_error("the game is already running on the data folder " +
                                 folder.string());
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace hotcargo::host
