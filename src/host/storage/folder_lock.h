// Keeps a second copy of the game out of the data folder, where each would undo the other's writes.
#pragma once

#include <filesystem>

#include "platform/interface.h"

namespace hotcargo::host {

// The system holds the lock for this process alone and drops it however the process ends.
class FolderLock : Interface {
public:
    // Throws std::runtime_error if the folder is in use. One that cannot be locked is no error.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock() override;

private:
    int fd_;
};

}  // namespace hotcargo::host
