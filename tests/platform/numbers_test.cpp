// Numbers on their way to the screen, and into files and back.
#include <gmock/gmock.h>

#include "platform/document.h"
#include "platform/number_text.h"

namespace hotcargo {
namespace {

// A whole value has no decimals and any other has two. Rounding comes before grouping and before
// the choice of sign: 999.999 becomes 1,000.00 with its comma, and -0.004 becomes 0.00 without a
// minus. The sum that should give 8 is slightly off in binary, hence 8.00.
TEST(Numbers, AreShownWholeOrWithTwoDecimalsAndGroupedInThrees) {
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {9876543210123, "9,876,543,210,123"},
        {1992.03187, "1,992.03"},
        {999.999, "1,000.00"},
        {(1.08 - 1) * 100, "8.00"},
        {0.2, "0.20"},
        {-2.4137, "-2.41"},
        {-100, "-100"},
        {-2500, "-2,500"},
        {-0.0, "0"},
        {-0.004, "0.00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(group_thousands(value), text);
    // The plain form has no commas, which would stop it from being read back as a number.
    EXPECT_EQ(number_text(1234567), "1234567");
}

TEST(Numbers, ReadBackFromADocumentExactly) {
    Document document;
    // Compared for exact equality, so the text needs enough digits: 0.1 + 0.2 is
    // 0.30000000000000004, not 0.3.
    for (const double value : {1992.03187250996, 0.1 + 0.2, -1e-9, 9007199254740991.0, 1e300}) {
        document.set_number("a", "b", value);
        EXPECT_EQ(document.number("a", "b"), value);
    }
    // A round million is written out in full, where a short format such as %g would give 1e+06.
    document.set_number("a", "b", 1000000);
    EXPECT_EQ(document.text("a", "b"), "1000000");
}

TEST(Numbers, ThatAreNotFiniteOrNotAllNumberReadAsMissing) {
    Document document;
    // The text must be a finite decimal number from end to end. "12x" and "1,5" only begin with
    // one, 1e999 is too large for a double, and strtod would accept nan, inf and 0x10.
    for (const char* text : {"", "nan", "inf", "-inf", "1e999", "12x", "1,5", "0x10", "yes"}) {
        document.set_text("a", "b", text);
        EXPECT_EQ(document.number("a", "b"), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace hotcargo
