// The 24 weapons: their names, their places in the market, and what they usually cost.
#pragma once

#include <string_view>

#include "shared/art.h"
#include "shared/enum_map.h"
#include "shared/page_layout.h"
#include "shared/palette.h"

namespace hotcargo {

// The bounds of a random draw, both included.
struct Range {
    double low;
    double high;
};

// clang-format off
enum class Weapon {
    ak, auga1, rpg7, ar15, mp5, shotgun, barrett, uzi, deserteagle, acr, m16, umg,
    ninemil, lmg72, stun, grenade, p90, sig, sr, gthreesix, nuke, saw, last, last2,
};
// clang-format on

struct WeaponInfo {
    Weapon id;
    std::string_view key;
    std::string_view name;
    int page;
    Point slot;
    Range stock;
    Range price;
    const Font* price_font = &row_value_font;
    const Font* stock_font = &row_value_font;

    constexpr Sprite icon() const { return art::weapon_icon(key); }
};

// In the order of every per-weapon step, which is not that of the pages. The Nuke is rarer than
// its row says: the top of its stock range is itself drawn on each arrival.
// clang-format off
inline constexpr auto weapon_catalogue = catalogue<WeaponInfo>({
    {Weapon::ak,          "ak",          "AK-47",        1, slot1, {0, 250}, {226, 621}},
    {Weapon::auga1,       "auga1",       "AUG-A1",       1, slot2, {0, 250}, {3'360, 7'086}},
    {Weapon::rpg7,        "rpg7",        "RPG-7",        1, slot3, {0, 250}, {521, 1'012}},
    {Weapon::ar15,        "ar15",        "AR-15",        1, slot4, {0, 250}, {886, 2'026}},
    {Weapon::mp5,         "mp5",         "MP5",          2, slot1, {0, 250}, {14'592, 21'546}},
    {Weapon::shotgun,     "shotgun",     "USAS-12",      2, slot2, {0, 250}, {26, 104}},
    {Weapon::barrett,     "barrett",     "Barrett",      2, slot3, {0, 250}, {6'124, 9'460}},
    {Weapon::uzi,         "uzi",         "UZI",          3, slot3, {0, 250}, {23'240, 30'245}},
    {Weapon::deserteagle, "deserteagle", "Desert Eagle", 3, slot1, {0, 250}, {2'165, 5'520}},
    {Weapon::acr,         "acr",         "ACR",          5, slot1, {0, 250}, {94'640, 145'605}},
    {Weapon::m16,         "m16",         "M-16",         3, slot2, {0, 250}, {31'980, 47'540}},
    {Weapon::umg,         "umg",         "U-MG",         3, slot4, {0, 250}, {44'890, 58'975}},
    {Weapon::ninemil,     "ninemil",     "9mm",          2, slot4, {0, 250}, {2'049, 6'064}},
    {Weapon::lmg72,       "lmg72",       "LMG-72",       5, slot3, {0, 250}, {196'508, 274'550}},
    {Weapon::stun,        "stun",        "Stun Grenade", 5, slot2, {0, 250}, {64'480, 110'580}},
    {Weapon::grenade,     "grenade",     "Grenade",      5, slot4, {0, 250}, {71'489, 117'890}},
    {Weapon::p90,         "p90",         "P90",          4, slot1, {0, 250}, {41'860, 69'990}},
    {Weapon::sig,         "sig",         "SIG 556",      4, slot2, {0, 250}, {84'560, 125'680}},
    {Weapon::sr,          "sr",          "SR25",         4, slot3, {0, 250}, {36'495, 84'360}},
    {Weapon::gthreesix,   "gthreesix",   "G36",          4, slot4, {0, 250}, {44'669, 92'879}},
    {Weapon::nuke,        "nuke",        "Nuke",         6, slot1, {0, 5},   {19'867'898, 48'548'978}, &small_price_font},
    {Weapon::saw,         "saw",         "M240 SAW",     6, slot2, {0, 40},  {624'550, 1'425'987},     &small_price_font},
    {Weapon::last,        "last",        "Minigun",      6, slot3, {0, 40},  {245'628, 964'448},       &small_price_font, &dialog_title_font},
    {Weapon::last2,       "last2",       "Railgun",      6, slot4, {0, 45},  {4'262'547, 5'425'689},   &small_price_font, &dialog_title_font},
});
// clang-format on

template <class Value>
using PerWeapon = EnumMap<Weapon, Value, weapon_catalogue.size()>;

}  // namespace hotcargo
