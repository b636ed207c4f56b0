// The four vehicles, from the smallest to the largest.
#pragma once

#include <string_view>

#include "shared/art.h"
#include "shared/enum_map.h"
#include "shared/page_layout.h"

namespace hotcargo {

enum class Vehicle { semi, hauler, smallplane, cargoplane };

struct VehicleInfo {
    Vehicle id;
    std::string_view key;
    std::string_view name;
    std::string_view label;  // in the garage's header
    Point slot;
    double cost;
    int load;
    const Sprite* panel;  // its purchase confirmation; null for the one that is never offered

    constexpr Sprite icon() const { return art::vehicle_icon(key); }
};

// clang-format off
inline constexpr auto vehicle_catalogue = catalogue<VehicleInfo>({
    {Vehicle::semi,       "semi",       "Semi-Truck",  "Truck",       slot1,     25'000, 100, nullptr},
    {Vehicle::hauler,     "hauler",     "Hauler",      "Hauler",      slot2,    250'000, 175, &art::hauler_panel},
    {Vehicle::smallplane, "smallplane", "Small Plane", "Small Plane", slot3,  3'000'000, 250, &art::small_plane_panel},
    {Vehicle::cargoplane, "cargoplane", "Cargo Plane", "Cargo Plane", slot4, 20'000'000, 450, &art::cargo_plane_panel},
});
// clang-format on

template <class Value>
using PerVehicle = EnumMap<Vehicle, Value, vehicle_catalogue.size()>;

constexpr int garage_icon_frame(Vehicle current) {
    return static_cast<int>(current);
}

}  // namespace hotcargo
