// What the build baked, held against what the game expects.
#include "host/sdl/assets.h"

#include <set>

#include <gmock/gmock.h>

#include "host/sdl/pictures.h"
#include "host/services/local_leaderboard.h"
#include "host/services/message_card.h"
#include "shared/art.h"
#include "shared/tap_feedback.h"
#include "support/files.h"

namespace hotcargo::test {
namespace {

namespace fs = std::filesystem;

const host::Assets assets(HOTCARGO_ASSETS);

// Adds the two pictures that the host draws itself, which the game's own list does not hold.
std::vector<Sprite> every_sprite() {
    std::vector<Sprite> sprites = art::all();
    sprites.push_back(host::leaderboard_panel);
    sprites.push_back(host::message_card);
    return sprites;
}

TEST(Art, EveryFrameIsBakedAtEachDensityInTheSizeThatTheHitBoxesUse) {
    for (const Sprite& sprite : every_sprite()) {
        for (int frame = 0; frame < sprite.frames; ++frame) {
            for (const int density : {1, 2, 3}) {
                const fs::path file = assets.picture(sprite, frame, density);
                // The picture must measure exactly the sprite's size times the density: one of 100
                // by 50 needs 300 by 150 pixels at density 3.
                const Size size{sprite.size.width * density, sprite.size.height * density};
                EXPECT_EQ(host::measure_picture(file), size) << file;
            }
        }
    }
}

TEST(Art, EveryPictureHasARoleAndNoTwoAreAlike) {
    // The icon is not a sprite, so it is entered by hand, or it would count as a picture without a
    // role.
    std::set<fs::path> with_a_role{assets.icon()};
    for (const Sprite& sprite : every_sprite()) {
        for (int frame = 0; frame < sprite.frames; ++frame) {
            with_a_role.insert(assets.picture(sprite, frame, 1));
        }
    }

    host::DiskFolder baked(HOTCARGO_ASSETS "/1x");
    std::set<std::string> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(baked.path())) {
        if (entry.is_directory()) continue;
        const fs::path& file = entry.path();
        EXPECT_TRUE(with_a_role.contains(file)) << file;
        // The set holds whole file contents, so inserting fails when another file has the very
        // same bytes.
        EXPECT_TRUE(pictures.insert(baked.read(file.string()).value()).second) << file;
    }
}

TEST(Sounds, AreShortAndAudibleWithNoClippingAndNoPop) {
    for (const Sound sound : all_sounds) {
        SDL_AudioSpec format;
        Uint8* bytes = nullptr;
        Uint32 length = 0;
        ASSERT_TRUE(SDL_LoadWAV(assets.sound(sound).c_str(), &format, &bytes, &length));
        // SDL allocated the samples, and this owner frees them at the end of each round, also when
        // a later check fails.
        const host::Handle<Uint8, SDL_FreeWAV> owner(bytes);
        // The length is in bytes, and a 16-bit sample takes two.
        const std::span samples(reinterpret_cast<const Sint16*>(bytes), length / 2);

        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Both signs turn the samples into int, so even -32768 can be negated without overflow.
        const int peak = std::max(-lowest, +highest);
        EXPECT_TRUE(5'000 < peak && peak < 25'000) << sound.name;
        // At 44,100 samples a second the limit is 11,025, a quarter of a second of mono sound.
        EXPECT_LT(samples.size(), format.freq / 4) << sound.name;
        // Starting and ending at zero avoids the sudden jump that is heard as a pop.
        EXPECT_EQ(samples.front(), 0) << sound.name;
        EXPECT_EQ(samples.back(), 0) << sound.name;
    }
}

}  // namespace
}  // namespace hotcargo::test
