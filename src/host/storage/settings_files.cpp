#include "host/storage/settings_files.h"

#include "host/storage/ini_text.h"

namespace hotcargo::host {

SettingsFiles::~SettingsFiles() {
    for (auto& [name, file] : files_) store(name, file);
}

std::optional<double> SettingsFiles::read(const SettingKey& key) {
    return open(key.file).values.number(key.section, key.key);
}

void SettingsFiles::write(const SettingKey& key, double value) {
    if (read(key) == value) return;

    File& file = open(key.file);
    file.values.set_number(key.section, key.key, value);
    file.unwritten.set_number(key.section, key.key, value);
    file.changed = true;
}

void SettingsFiles::flush() {
    for (auto& [name, file] : files_) {
        if (file.changed) store(name, file);
    }
}

SettingsFiles::File& SettingsFiles::open(std::string_view name) {
    if (const auto known = files_.find(name); known != files_.end()) return known->second;

    const std::optional<std::string> text = folder_.read(name);
    File& file = files_[std::string(name)];
    file.values = parse_ini(text.value_or(""));
    file.readable = text.has_value();
    return file;
}

// The changes go into the file as it now is on disk: where the file system ignores case, two of
// the game's settings files are one and the same, and each must keep the other's keys.
void SettingsFiles::store(std::string_view name, File& file) {
    file.changed = false;
    if (!file.readable || file.unwritten.sections().empty()) return;

    const std::optional<std::string> text = folder_.read(name);
    if (!text) return;

    Document on_disk = parse_ini(*text);
    for (const Document::Section& section : file.unwritten.sections()) {
        for (const auto& [key, value] : section.entries) on_disk.set_text(section.name, key, value);
    }
    if (folder_.write(name, format_ini(on_disk))) file.unwritten = {};
}

}  // namespace hotcargo::host
