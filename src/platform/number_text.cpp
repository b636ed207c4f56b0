/*
 * Formats doubles through std::to_chars, which ignores the locale; the grouped form is built on
 * the player's form, while the exact form skips its rounding.
 */
#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace hotcargo {
namespace {

template <class... Precision>
std::string fixed_text(double value, Precision... decimals) {
    std::array<char, 352> digits;  // room for any double without an exponent
    char* const first = digits.data();
    // With no precision given, to_chars writes the shortest digits that read back as the same
    // value.
    const auto written =
        std::to_chars(first, first + digits.size(), value, std::chars_format::fixed, decimals...);
    return {first, written.ptr};
}

}  // namespace

std::string number_text(double value) {
    std::string text = value == std::floor(value) ? fixed_text(value) : fixed_text(value, 2);
    // Rounding can leave a bare sign: -0.001 becomes "-0.00", then "0.00".
    if (text == "-0" || text == "-0.00") text.erase(0, 1);
    return text;
}

std::string group_thousands(double value) {
    std::string text = number_text(value);
    const std::size_t first_digit = text.starts_with('-') ? 1 : 0;
    std::size_t group_end = std::min(text.find('.'), text.size());
    // Works leftwards from the point, or from the end if there is none: "-1234567.50" becomes
    // "-1234,567.50", then "-1,234,567.50". The strict comparison keeps "-123" from becoming
    // "-,123".
    while (group_end > first_digit + 3) {
        group_end -= 3;
        text.insert(group_end, 1, ',');
    }
    return text;
}

std::string exact_text(double value) {
    return fixed_text(value);
}

}  // namespace hotcargo
