#include "host/storage/ini_text.h"

#include <algorithm>

#include <ini.h>

namespace hotcargo::host {
namespace {

// Far above the largest file of the game's, and low enough that a hostile one cannot stall it.
constexpr int most_entries = 5000;

struct Parse {
    Document document;
    int entries = 0;
};

int add_entry(void* context, const char* section, const char* key, const char* value) {
    auto& parse = *static_cast<Parse*>(context);
    if (++parse.entries <= most_entries) parse.document.set_text(section, key, value);
    return 1;
}

}  // namespace

Document parse_ini(std::string text) {
    ini_allow_multiline = false;  // or a stray indented line would replace the value above it
    ini_max_line = 4096;          // room for a long web address or path
    std::ranges::replace(text, '\0', '?');

    Parse parse;
    ini_parse_string(text.c_str(), add_entry, &parse);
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
