// The contents of a stored file: sections of keys with text values, in the order they were written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hotcargo {

class Document {
public:
    struct Entry {
        std::string key;
        std::string value;

        friend bool operator==(const Entry&, const Entry&) = default;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;

        friend bool operator==(const Section&, const Section&) = default;
    };

    std::optional<std::string_view> text(std::string_view section, std::string_view key) const;
    // Nothing when the key is missing or its value is not a finite number.
    std::optional<double> number(std::string_view section, std::string_view key) const;

    void set_text(std::string_view section, std::string_view key, std::string_view value);
    // Written so that it reads back exactly, whatever the locale.
    void set_number(std::string_view section, std::string_view key, double value);

    const std::vector<Section>& sections() const { return sections_; }

    friend bool operator==(const Document&, const Document&) = default;

private:
    std::vector<Section> sections_;
};

}  // namespace hotcargo
