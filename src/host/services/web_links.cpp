/*
 * Looks up the address configured for a link and hands it to the browser if it passes the check.
 * Otherwise, or if the browser fails, it logs the reason and shows a card.
 */
#include "host/services/web_links.h"

#include <algorithm>

#include "host/log.h"
#include "host/services/message_card.h"

namespace hotcargo::host {
namespace {

bool is_web_address(std::string_view address) {
    // As unsigned, bytes above 127 pass; as signed chars they could be negative and fail. Spaces,
    // control characters and DEL are refused.
    const auto visible = [](unsigned char c) { return c > ' ' && c != 0x7f; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::all_of(address, visible);
}

}  // namespace

void WebLinks::open(Link link) {
    const std::string name = link == Link::store ? "store" : "social";
    const std::string address(config_.text("links", name).value_or(""));

    if (address.empty()) {
        log_line("no " + name + " address is set in services.ini");
    } else if (!is_web_address(address)) {
        log_line("the " + name + " address in services.ini is not an http or https address");
    } else if (!browser_(address)) {
        log_line("cannot open " + address + " in a browser");
    } else {
        return;
    }
    overlay_.show(card_saying(address.empty() ? Message::page_not_set : Message::page_not_opened));
}

}  // namespace hotcargo::host
