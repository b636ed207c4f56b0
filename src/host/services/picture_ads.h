// Advertisements that are two pictures of the user's choosing. With none there are none.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "host/services/overlay.h"
#include "platform/platform.h"

namespace hotcargo::host {

struct Poster {
    std::string path;
    Size size;
};

class PictureAds final : public Ads {
public:
    PictureAds(Overlay& overlay, std::optional<Poster> banner, std::optional<Poster> interstitial)
        : overlay_(overlay), banner_(std::move(banner)), interstitial_(std::move(interstitial)) {}

    double display_height() const override { return screen_size.height; }
    void enable_banner(Point corner) override { banner_corner_ = corner; }
    void move_banner(Point corner) override;
    bool interstitial_available() const override { return interstitial_.has_value(); }
    void show_interstitial() override;

    // What is to be painted over the game.
    DrawList banner() const;
    // From now on this picture counts as not configured. Tells whether it was one of the two.
    bool withdraw(const std::string& path);

private:
    Overlay& overlay_;
    std::optional<Poster> banner_;
    std::optional<Poster> interstitial_;
    std::optional<Point> banner_corner_;  // none until it is enabled
};

}  // namespace hotcargo::host
