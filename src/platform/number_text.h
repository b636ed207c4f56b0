// Numbers as text, the same in every locale: for the player to read, or for a file to keep.
#pragma once

#include <string>

namespace hotcargo {

// A whole value without decimals, any other with exactly two: "7500", "-2.41". Never "-0".
std::string number_text(double value);

// number_text with a comma between the whole part's groups of three digits: "1,992.03".
std::string group_thousands(double value);

// The fewest digits that read back as exactly this value.
std::string exact_text(double value);

}  // namespace hotcargo
