#include "host/storage/ini_text.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include <ini.h>

namespace hotcargo::host {
namespace {

// Far above the largest file of the game's, and low enough that a hostile one cannot stall it.
constexpr int most_entries = 5000;
// Room for a long web address or path.
constexpr int longest_line = 4096;

struct Parse {
    Document document;
    std::string section;
    int entries = 0;
};

int add_entry(void* context, const char* /*section*/, const char* key, const char* value) {
    auto& parse = *static_cast<Parse*>(context);
    if (++parse.entries <= most_entries) parse.document.set_text(parse.section, key, value);
    return 1;
}

// Headings are read here, because the library cuts their names to 49 characters.
std::optional<std::string> heading_in(const std::string& line) {
    const std::size_t open = line.find_first_not_of(" \t\xEF\xBB\xBF");  // or a byte order mark
    const std::size_t close = line.find(']');
    if (close >= longest_line || line[open] != '[') return std::nullopt;
    return line.substr(open + 1, close - open - 1);
}

}  // namespace

Document parse_ini(std::string text) {
    ini_allow_multiline = false;  // or a stray indented line would replace the value above it
    ini_max_line = longest_line;
    std::ranges::replace(text, '\0', '?');

    Parse parse;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (const auto heading = heading_in(line)) {
            parse.section = *heading;
        } else {
            ini_parse_string(line.c_str(), add_entry, &parse);
        }
    }
    return parse.document;
}

std::string format_ini(const Document& document) {
    std::string text;
    for (const Document::Section& section : document.sections()) {
        if (!text.empty()) text += '\n';
        text += '[' + section.name + "]\n";
        for (const auto& [key, value] : section.entries) {
            text.append(key).append(" = ").append(value) += '\n';
        }
    }
    return text;
}

}  // namespace hotcargo::host
