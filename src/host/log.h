// The host's one way of telling the user that something went wrong.
#pragma once

#include <iostream>
#include <string>
#include <string_view>

namespace hotcargo::host {

inline void log_line(std::string_view message) {
    std::cerr << "hotcargo: " + std::string(message) + '\n';
}

}  // namespace hotcargo::host
