/*
 * Takes the text word by word, adding each to the last line or starting a new one with it.
 */
#include "host/sdl/line_breaks.h"

#include <algorithm>

namespace hotcargo::host {

std::vector<std::string> break_lines(std::string_view text,
                                     const std::function<bool(const std::string&)>& fits) {
    std::vector<std::string> lines;
    bool new_line = true;
    // The end itself counts as a start, so an empty text gives one empty line and "a#" gives "a"
    // and an empty line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" #", start), text.size());
        const std::string word(text.substr(start, end - start));

        if (!new_line && fits(lines.back() + ' ' + word)) {
            lines.back() += ' ' + word;
        } else {
            lines.push_back(word);
        }
        new_line = end < text.size() && text[end] == '#';
        start = end + 1;
    }
    return lines;
}

}  // namespace hotcargo::host
