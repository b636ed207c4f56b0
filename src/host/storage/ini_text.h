// Documents as INI text.
#pragma once

#include <string>

#include "platform/document.h"

namespace hotcargo::host {

// A line that makes no sense is passed over, and costs no other.
Document parse_ini(std::string text);
std::string format_ini(const Document& document);

}  // namespace hotcargo::host
