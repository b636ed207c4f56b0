#include "host/storage/save_files.h"

#include <string>

#include "host/log.h"
#include "host/storage/ini_text.h"

namespace hotcargo::host {
namespace {

// The search has an end, since on a failing disk every name seems to be taken.
std::optional<std::string> unused_name(Folder& folder, std::string_view save) {
    const std::string stem = std::string(save) + ".unreadable";
    for (int number = 1; number <= 1000; ++number) {
        std::string name = number == 1 ? stem : stem + '.' + std::to_string(number);
        if (!folder.exists(name)) return name;
    }
    log_line("cannot save: there is no name to keep the unreadable saved game under");
    return std::nullopt;
}

}  // namespace

std::optional<Document> SaveFiles::read(std::string_view name) {
    unread_.erase(std::string(name));
    if (!folder_.exists(name)) return std::nullopt;
    if (const auto text = folder_.read(name)) return parse_ini(*text);

    unread_.emplace(name);
    return std::nullopt;
}

void SaveFiles::write(std::string_view name, const Document& save) {
    if (keep_if_unread(name)) folder_.write(name, format_ini(save));
}

void SaveFiles::remove(std::string_view name) {
    if (keep_if_unread(name)) folder_.remove(name);
}

void SaveFiles::set_aside(std::string_view name, std::string_view fault) {
    const std::string kept_as = std::string(name) + ".damaged";
    log_line("the saved game is damaged (" + std::string(fault) + "); keeping it as " + kept_as);
    folder_.rename(name, kept_as);
}

// Moves it to a name that no earlier one has. Tells whether its own name may now be used.
bool SaveFiles::keep_if_unread(std::string_view name) {
    if (!unread_.contains(name)) return true;

    if (folder_.exists(name)) {
        const std::optional<std::string> kept_as = unused_name(folder_, name);
        if (!kept_as || !folder_.rename(name, *kept_as)) return false;
        log_line("the saved game could not be read; keeping it as " + *kept_as);
    }
    unread_.erase(std::string(name));
    return true;
}

}  // namespace hotcargo::host
