#include "host/storage/save_files.h"

#include <string>

#include "host/log.h"
#include "host/storage/ini_text.h"

namespace hotcargo::host {

std::optional<Document> SaveFiles::read(std::string_view name) {
    if (!folder_.exists(name)) return std::nullopt;
    return parse_ini(folder_.read(name).value_or(""));
}

void SaveFiles::write(std::string_view name, const Document& save) {
    folder_.write(name, format_ini(save));
}

void SaveFiles::remove(std::string_view name) {
    folder_.remove(name);
}

void SaveFiles::set_aside(std::string_view name, std::string_view fault) {
    const std::string kept_as = std::string(name) + ".damaged";
    log_line("the saved game is damaged (" + std::string(fault) + "); keeping it as " + kept_as);
    folder_.rename(name, kept_as);
}

}  // namespace hotcargo::host
