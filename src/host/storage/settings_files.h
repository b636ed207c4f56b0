// The settings files, read once and kept in memory. Only a changed value reaches the disk.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/storage/folder.h"
#include "platform/platform.h"

namespace hotcargo::host {

class SettingsFiles final : public Settings {
public:
    explicit SettingsFiles(Folder& folder) : folder_(folder) {}
    // Gives a change that could not be written one more try.
    ~SettingsFiles() override;

    std::optional<double> read(const SettingKey& key) override;
    void write(const SettingKey& key, double value) override;

    // Writes each file that has changed, once, so that one frame's changes land together.
    void flush();

private:
    struct File {
        Document values;
        Document unwritten;
        bool readable = false;  // one that is there but could not be read is never replaced
        bool changed = false;   // since the last attempt to write it
    };

    File& open(std::string_view name);
    void store(std::string_view name, File& file);

    Folder& folder_;
    std::map<std::string, File, std::less<>> files_;
};

}  // namespace hotcargo::host
