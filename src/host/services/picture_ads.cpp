/*
 * Fits up to two configured pictures into their places. The interstitial goes to the shared
 * overlay, while the banner is handed out as a draw list, which is empty unless the banner has a
 * picture, is enabled and lies on the screen.
 */
#include "host/services/picture_ads.h"

#include <algorithm>

namespace hotcargo::host {
namespace {

constexpr Size banner_size{screen_size.width, 68};
constexpr Font hint_font{"hint_font", 16, 19};

// As large as fits in the box without losing its shape, on black.
DrawList fitted(const Poster& poster, const Box& box) {
    // The tighter side decides: a 200 by 100 poster in a 400 by 100 box gets min(2, 1) = 1, stays
    // 200 wide and leaves black at both sides.
    const double scale =
        std::min(box.width() / poster.size.width, box.height() / poster.size.height);
    const Sprite sprite{{}, poster.path, {poster.size.width * scale, poster.size.height * scale}};
    const Box bounds = sprite.bounds(box.centre());
    return {{}, {DrawRect{box, black}, DrawSprite{sprite, 0, bounds, bounds}}};
}

}  // namespace

void PictureAds::move_banner(Point corner) {
    // A set corner is what marks the banner as enabled, so a move before that must not set one.
    if (banner_corner_) banner_corner_ = corner;
}

void PictureAds::show_interstitial() {
    if (!interstitial_) return;

    DrawList picture = fitted(*interstitial_, screen_box);
    picture.commands.emplace_back(DrawText{.text = "Tap or Back (Esc) to close",
                                           .at = {screen_centre.x, screen_size.height - 18},
                                           .style = {&hint_font, white, HAlign::centre},
                                           .outline = {black, 1}});
    overlay_.show(std::move(picture));
}

DrawList PictureAds::banner() const {
    // A corner at or below the bottom edge hides the banner but leaves it enabled, so another move
    // can bring it back.
    if (!banner_ || !banner_corner_ || banner_corner_->y >= display_height()) return {};
    return fitted(*banner_, Box::at(*banner_corner_, banner_size));
}

bool PictureAds::withdraw(const std::string& path) {
    const bool was_banner = banner_ && banner_->path == path;
    const bool was_interstitial = interstitial_ && interstitial_->path == path;
    // Both tests come before this, as one path may serve for both pictures.
    if (was_banner) banner_.reset();
    if (was_interstitial) {
        // The overlay may be showing this very picture.
        overlay_.hide();
        interstitial_.reset();
    }
    return was_banner || was_interstitial;
}

}  // namespace hotcargo::host
