// Opens the configured store and social pages, if they are web addresses and nothing else.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "host/services/overlay.h"
#include "platform/platform.h"

namespace hotcargo::host {

class WebLinks final : public Links {
public:
    // Hands an address to the user's browser, and tells whether that worked.
    using Browser = std::function<bool(const std::string& address)>;

    WebLinks(Overlay& overlay, const Document& config, Browser browser)
        : overlay_(overlay), config_(config), browser_(std::move(browser)) {}

    void open(Link link) override;

private:
    Overlay& overlay_;
    const Document& config_;
    Browser browser_;
};

}  // namespace hotcargo::host
