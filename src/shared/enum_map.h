// An array indexed by an enumeration, and the constant tables that are built on it.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace hotcargo {

template <class Key, class Value, std::size_t Count>
struct EnumMap {
    std::array<Value, Count> values{};

    constexpr Value& operator[](Key key) { return values[static_cast<std::size_t>(key)]; }
    constexpr const Value& operator[](Key key) const {
        return values[static_cast<std::size_t>(key)];
    }

    constexpr std::size_t size() const { return Count; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }

    friend constexpr bool operator==(const EnumMap&, const EnumMap&) = default;
};

// A table whose rows are found by their `id`. A row out of its place does not compile.
template <class Row, std::size_t Count>
constexpr auto catalogue(const Row (&rows)[Count]) {
    const EnumMap<decltype(Row::id), Row, Count> table{std::to_array(rows)};
    for (std::size_t i = 0; i < Count; ++i) {
        if (static_cast<std::size_t>(rows[i].id) != i) throw std::logic_error("row out of place");
    }
    return table;
}

}  // namespace hotcargo
