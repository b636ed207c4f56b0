// The seven cities: their keys, their places on the map, and the prices that are their own.
#pragma once

#include <array>
#include <string_view>

#include "shared/art.h"
#include "shared/enum_map.h"
#include "shared/weapon_catalogue.h"

namespace hotcargo {

// Where the player is: in a city, or in `main`, which stands for the title and the tutorial.
enum class Room { tijuana, detroit, cuba, mexico_city, st_louis, anchorage, prince_george, main };

struct CityInfo {
    Room id;
    std::string_view key;
    std::string_view name;
    Box box;  // its tap area on the map
    Point marker;

    constexpr Sprite skyline() const { return art::skyline(key.substr(sizeof "room_" - 1)); }
};

// clang-format off
inline constexpr auto city_catalogue = catalogue<CityInfo>({
    {Room::tijuana,       "room_tijuana",       "Tijuana",       {100, 356, 200, 451}, {151, 400}},
    {Room::detroit,       "room_detroit",       "Detroit",       {293, 285, 395, 350}, {346, 328}},
    {Room::cuba,          "room_cuba",          "Havana",        {373, 436, 480, 529}, {448, 485}},
    {Room::mexico_city,   "room_mexico_city",   "Mexico City",   {209, 494, 334, 597}, {275, 540}},
    {Room::st_louis,      "room_st_louis",      "St. Louis",     {280, 355, 360, 410}, {320, 374}},
    {Room::anchorage,     "room_anchorage",     "Anchorage",     { 10,  50, 100, 200}, { 87, 128}},
    {Room::prince_george, "room_prince_george", "Prince George", { 90, 200, 195, 350}, {161, 229}},
});
// clang-format on

// The city under a point of the map, or null.
constexpr const CityInfo* city_at(Point on_map) {
    for (const CityInfo& city : city_catalogue) {
        if (city.box.contains(on_map)) return &city;
    }
    return nullptr;
}

// A price range that stands in for the weapon's usual one in one city.
struct LocalPrice {
    Room city;
    Weapon weapon;
    Range price;
};

inline constexpr auto local_prices = std::to_array<LocalPrice>({
    {Room::cuba, Weapon::rpg7, {621, 1'012}},
    {Room::st_louis, Weapon::auga1, {3'360, 5'086}},
    {Room::prince_george, Weapon::auga1, {3'360, 5'086}},
    {Room::prince_george, Weapon::ar15, {886, 1'426}},
    {Room::prince_george, Weapon::deserteagle, {2'165, 5'020}},
    {Room::prince_george, Weapon::m16, {32'980, 46'540}},
});

}  // namespace hotcargo
