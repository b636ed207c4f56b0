/*
 * Draws the notice panel with a headline and an effect for each filled event slot, and colours the
 * rows of the weapons concerned. An event's id links the three sources: the slot in the
 * controller, the wording in event_notices and the market effects in event_catalogue.
 */
#include "city_draw/notice.h"

#include <string>

#include "shared/drawing.h"
#include "shared/event_catalogue.h"
#include "shared/places.h"

namespace hotcargo::city_draw {
namespace {

constexpr double slot_spacing = 70;

// Price and stock are coloured apart, so an event that changes only the price leaves the stock's
// colour alone. If two events touch the same figure, the one later in event_notices wins, whatever
// their slots.
void highlight(Controller& ctrl, const EventNotice& notice) {
    for (const EventRoll& roll : event_catalogue()) {
        if (roll.event != notice.id) continue;
        for (const MarketEffect& effect : roll.effects) {
            MarketRow& row = ctrl.rows[effect.weapon];
            if (effect.price.changes_anything()) row.colormoney = notice.tone;
            if (effect.stock.changes_anything()) row.colorstock = notice.tone;
        }
    }
}

// The headline grows upward from the slot's line, the effect downward.
void draw_slot(Canvas& canvas, Point corner, std::size_t slot, const EventNotice& notice) {
    // The text is centred, so this leaves 5 free on either side of the panel.
    constexpr double wrap_width = art::notice_panel.size.width - 10;
    // Slot 0 sits on the first line and slot 2 sits 140 below it.
    const Point line =
        corner + places::first_notice_line + Point{0, slot_spacing * static_cast<double>(slot)};
    // Slots after the first use the alternative headline, if the event has one.
    const bool reworded = slot > 0 && !notice.lower_headline.empty();

    draw_text(canvas, line, std::string(reworded ? notice.lower_headline : notice.headline),
              {&notice_font, white, HAlign::centre, VAlign::bottom}, wrap_width);
    draw_text(canvas, line, std::string(notice.effect_line),
              {&notice_font, color_of(notice.tone), HAlign::centre, VAlign::top}, wrap_width);
}

}  // namespace

void random_events(Canvas& canvas, Controller& ctrl, Point view) {
    const Point corner = market_corner(view);
    canvas.sprite(art::notice_panel, corner + screen_centre);
    canvas.set_alpha(1);
    for (const EventNotice& notice : event_notices) {
        for (std::size_t slot = 0; slot < ctrl.random_slots.size(); ++slot) {
            if (ctrl.random_slots[slot] != notice.id) continue;
            highlight(ctrl, notice);
            draw_slot(canvas, corner, slot, notice);
        }
    }
}

}  // namespace hotcargo::city_draw
