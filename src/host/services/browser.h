// The user's web browser.
#pragma once

#include <string>

namespace hotcargo::host {

// Tells whether that worked, which may take up to a second to find out.
bool open_in_browser(std::string address);

}  // namespace hotcargo::host
