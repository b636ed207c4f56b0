// A city screen's sheet: six market pages side by side, and the safe-house row below them.
#pragma once

#include <string_view>

#include "platform/draw_list.h"
#include "shared/enum_map.h"
#include "shared/palette.h"

namespace hotcargo {

inline constexpr int page_count = 6;
inline constexpr double safe_house_top = screen_size.height;

constexpr double page_left(int page) {
    return screen_size.width * (page - 1);
}

// The centres of a page's four slots.
inline constexpr Point slot1{100, 215};
inline constexpr Point slot2{100, 390};
inline constexpr Point slot3{325, 215};
inline constexpr Point slot4{325, 390};

// The corner of the page, or of either row where it lies under the view. Places and boxes are
// written down as they appear on the screen, and one of these is added.
constexpr Point page_corner(int page) {
    return {page_left(page), 0};
}
constexpr Point market_corner(Point view) {
    return {view.x, 0};
}
constexpr Point safe_house_corner(Point view) {
    return {view.x, safe_house_top};
}

enum class Tier { tier2, tier3, tier4, tier5 };

struct TierInfo {
    Tier id;
    std::string_view key;
    std::string_view caption;
    int page;
    double cost;
    Color color;
};

inline constexpr auto tier_catalogue = catalogue<TierInfo>({
    {Tier::tier2, "tier2", "Tier 2", 3, 50'000, tierblue},
    {Tier::tier3, "tier3", "Tier 3", 4, 1'000'000, tiergreen},
    {Tier::tier4, "tier4", "Tier 4", 5, 10'000'000, tierpurple},
    {Tier::tier5, "tier5", "Tier 5", 6, 50'000'000, tierorange},
});

// Null for the pages that are open from the start.
constexpr const TierInfo* tier_on_page(int page) {
    for (const TierInfo& tier : tier_catalogue) {
        if (tier.page == page) return &tier;
    }
    return nullptr;
}

}  // namespace hotcargo
