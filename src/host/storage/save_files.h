// Saved games as INI files in the data folder.
#pragma once

#include "host/storage/folder.h"
#include "platform/platform.h"

namespace hotcargo::host {

class SaveFiles final : public Saves {
public:
    explicit SaveFiles(Folder& folder) : folder_(folder) {}

    bool exists(std::string_view name) override { return folder_.exists(name); }
    std::optional<Document> read(std::string_view name) override;
    void write(std::string_view name, const Document& save) override;
    void remove(std::string_view name) override;
    void set_aside(std::string_view name, std::string_view fault) override;

private:
    Folder& folder_;
};

}  // namespace hotcargo::host
