/*
 * Draws the arrows, locked-tier panels and labels of all the market's pages at their fixed
 * corners, whichever page is in view. A page without a tier yields a null from tier_on_page, which
 * the arrows and labels turn into their plain look. draw_offer also serves the safe house, so it
 * takes a corner rather than a page.
 */
#include "city_draw/pages.h"

#include "shared/drawing.h"
#include "shared/places.h"
#include "shared/wording.h"

namespace hotcargo::city_draw {
namespace {

void draw_arrow(Canvas& canvas, const Sprite& arrow, double x, int from_page, int to_page) {
    const TierInfo* tier = tier_on_page(to_page);
    // The frame tells where the arrow leads, not where it stands: 0 for a page without a tier,
    // otherwise the tier's id plus one, so id 0 uses frame 1.
    const int frame = tier ? 1 + static_cast<int>(tier->id) : 0;
    canvas.sprite(arrow, page_corner(from_page) + Point{x, label_place.y}, frame);
}

}  // namespace

void draw_page_arrows(Canvas& canvas, const GameState& state) {
    for (int page = 1; page <= page_count; ++page) {
        if (page > 1) {
            draw_arrow(canvas, art::page_arrow::left, places::left_arrow.x, page, page - 1);
        }
        // The state decides whether a page leads on to the right, while the way back is there from
        // page 2 onward.
        if (state.leads_right(page)) {
            draw_arrow(canvas, art::page_arrow::right, places::right_arrow.x, page, page + 1);
        }
    }
}

void draw_tier_panels(Canvas& canvas, const GameState& state) {
    for (const TierInfo& tier : tier_catalogue) {
        // A tier that is already unlocked needs no offer.
        if (state.tiers[tier.id]) continue;
        draw_offer(canvas, page_corner(tier.page), tier.caption,
                   centred(tier_caption_font, tier.color), tier.cost);
    }
}

void draw_page_labels(Canvas& canvas) {
    for (int page = 1; page <= page_count; ++page) {
        const TierInfo* tier = tier_on_page(page);
        const Point place = page_corner(page) + label_place;
        canvas.sprite(art::label_plate, place, tier ? art::paper_plate : art::black_plate);
        draw_text_outline(canvas, place, wording::page(page),
                          centred(main_font, tier ? tier->color : white));
    }
}

// The style applies to the caption alone; the price keeps its own font, centred.
void draw_offer(Canvas& canvas, Point corner, std::string_view caption, const TextStyle& style,
                double cost) {
    canvas.sprite(art::unlock_panel, corner + places::panel);
    draw_text_outline(canvas, corner + places::panel_caption, std::string(caption), style);
    draw_text_outline(canvas, corner + places::panel_price, wording::price(cost),
                      centred(panel_price_font));
}

}  // namespace hotcargo::city_draw
