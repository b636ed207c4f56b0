/*
 * Builds a stock range and a price range for one weapon, lets the struck events alter them, then
 * draws one number from each. The effects are gathered before the draw, so the events have to be
 * rolled first. The result overwrites the weapon's stock and cost and leaves the held units alone.
 */
#include "rules/market.h"

#include <array>

#include "shared/event_catalogue.h"
#include "shared/rounding.h"

namespace hotcargo::rules {
namespace {

// A range as the events leave it.
struct RangeInForce {
    Range range;
    double factor = 1;

    // The last replacement wins while factors multiply, and scaling waits for the draw: 10 to 20
    // under factors 2 and 3 gives 60 to 120, and a replacement that comes after a factor is scaled
    // as well.
    void apply(const RangeChange& change) {
        range = change.replacement.value_or(range);
        factor *= change.factor;
    }
    double draw(Random& random) const {
        return round_half_up(random.uniform(range.low * factor, range.high * factor));
    }
};

template <std::size_t Count>
double choose(Random& random, const std::array<double, Count>& values) {
    return values[static_cast<std::size_t>(random.choose(Count))];
}

Range city_stock(Random& random, const WeaponInfo& weapon) {
    if (weapon.id != Weapon::nuke) return weapon.stock;
    // Two draws set the top of the range: the first picks a plenty, the second picks that, none or
    // one.
    const double plenty = choose<4>(random, {1, 2, 4, 5});
    return {0, choose<3>(random, {plenty, 0, 1})};
}

Range city_price(Room city, const WeaponInfo& weapon) {
    for (const LocalPrice& local : local_prices) {
        if (local.city == city && local.weapon == weapon.id) return local.price;
    }
    return weapon.price;
}

}  // namespace

void roll_market(Game& game, const WeaponInfo& weapon) {
    Random& random = game.platform.random;
    const PerEvent<bool>& struck = game.ctrl.events;

    RangeInForce stock{city_stock(random, weapon)};
    RangeInForce price{city_price(game.state.room_at, weapon)};
    for (const EventRoll& roll : event_catalogue()) {
        if (!struck[roll.event]) continue;
        for (const MarketEffect& effect : roll.effects) {
            if (effect.weapon != weapon.id) continue;
            // A paired effect needs both events to have struck.
            if (effect.together_with && !struck[*effect.together_with]) continue;
            stock.apply(effect.stock);
            price.apply(effect.price);
        }
    }

    WeaponState& market = game.state.weapons[weapon.id];
    market.stock = static_cast<int>(stock.draw(random));
    market.cost = price.draw(random);
}

}  // namespace hotcargo::rules
