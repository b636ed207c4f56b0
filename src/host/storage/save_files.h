// Saved games as INI files in the data folder.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "host/storage/folder.h"
#include "platform/platform.h"

namespace hotcargo::host {

// A save that could not be read may well be sound, so it is neither replaced nor deleted.
class SaveFiles final : public Saves {
public:
    explicit SaveFiles(Folder& folder) : folder_(folder) {}

    bool exists(std::string_view name) override { return folder_.exists(name); }
    std::optional<Document> read(std::string_view name) override;
    void write(std::string_view name, const Document& save) override;
    void remove(std::string_view name) override;
    void set_aside(std::string_view name, std::string_view fault) override;

private:
    bool keep_if_unread(std::string_view name);

    Folder& folder_;
    std::set<std::string, std::less<>> unread_;  // the saves whose latest read failed
};

}  // namespace hotcargo::host
