/*
 * Keeps sections and their entries in plain vectors, searched from the front, so that their order
 * survives. Reads and writes share one lookup by name, and numbers are stored as text, converted
 * on the way in and out. Since set_text reuses a section or key it finds, setting the same key
 * twice leaves one entry with the later value.
 */
#include "platform/document.h"

#include <charconv>
#include <cmath>

#include "platform/number_text.h"

namespace hotcargo {
namespace {

// The element whose `field` reads `name`, or null.
template <class Vector, class Field>
auto find(Vector& elements, Field field, std::string_view name) -> decltype(elements.data()) {
    for (auto& element : elements) {
        if (element.*field == name) return &element;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string_view> Document::text(std::string_view section,
                                               std::string_view key) const {
    const Section* home = find(sections_, &Section::name, section);
    const Entry* entry = home ? find(home->entries, &Entry::key, key) : nullptr;
    if (!entry) return std::nullopt;
    // The view points into the stored string, so it must not be kept across a later change to the
    // document.
    return entry->value;
}

std::optional<double> Document::number(std::string_view section, std::string_view key) const {
    const auto digits = text(section, key);
    if (!digits) return std::nullopt;

    double value = 0;
    const char* end = digits->data() + digits->size();
    const auto [stop, error] = std::from_chars(digits->data(), end, value);
    // The whole value must be a number: "12abc" stops at the "a" and gives nothing. The finite
    // check is needed because from_chars also accepts "inf" and "nan".
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

void Document::set_text(std::string_view section, std::string_view key, std::string_view value) {
    Section* home = find(sections_, &Section::name, section);
    if (!home) home = &sections_.emplace_back(Section{std::string(section), {}});

    if (Entry* entry = find(home->entries, &Entry::key, key)) {
        // Overwriting in place keeps the key's position in its section.
        entry->value = value;
    } else {
        home->entries.push_back({std::string(key), std::string(value)});
    }
}

void Document::set_number(std::string_view section, std::string_view key, double value) {
    set_text(section, key, exact_text(value));
}

}  // namespace hotcargo
