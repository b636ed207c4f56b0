// Opens the configured store and social pages, if they are web addresses and nothing else.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/platform.h"

namespace hotcargo::host {

class WebLinks final : public Links {
public:
    // Hands an address to the user's browser, and tells whether that worked.
    using Browser = std::function<bool(const std::string& address)>;

    WebLinks(const Document& config, Browser browser)
        : config_(config), browser_(std::move(browser)) {}

    void open(Link link) override;

private:
    const Document& config_;
    Browser browser_;
};

}  // namespace hotcargo::host
