// Breaks a text into lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hotcargo::host {

// At every "#", and between words wherever a line would no longer fit.
std::vector<std::string> break_lines(std::string_view text,
                                     const std::function<bool(const std::string&)>& fits);

}  // namespace hotcargo::host
