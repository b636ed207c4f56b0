// The local stand-ins for online services, and the overlay that they put up.
#include <SDL_stdinc.h>
#include <gmock/gmock.h>

#include "host/services/analytics_log.h"
#include "host/services/browser.h"
#include "host/services/local_leaderboard.h"
#include "host/services/picture_ads.h"
#include "host/services/web_links.h"
#include "host/storage/ini_text.h"
#include "support/drawn.h"
#include "support/files.h"

namespace hotcargo::test {
namespace {

using namespace host;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

TEST(LocalLeaderboard, RemembersTheSignInAndShowsEachBoardsBest) {
    MemoryFolder folder;
    Overlay overlay;
    // Board 60 is stored under another id, while the player still sees it as 60 Days.
    const Document config = parse_ini("[leaderboards]\n60 = season-two\n");
    const std::vector<Board> boards{{"30", "30 Days"}, {"60", "60 Days"}, {"90", "90 Days"}};

    LocalLeaderboard first_run(folder, overlay, config, boards);
    EXPECT_FALSE(first_run.signed_in());
    // Nobody has signed in yet, so the score is refused.
    EXPECT_FALSE(first_run.post("30", 1));
    first_run.sign_in();
    EXPECT_THAT(drawn(overlay.picture().value()), Contains("message_card 240,360"));
    // Posted out of order, to be stored with the highest first. 5e9 is more than 32 bits can hold.
    for (const double score : {500.0, 5e9, 700.0}) EXPECT_TRUE(first_run.post("30", score));
    EXPECT_TRUE(first_run.post("60", -250));
    // A score that could not be written is reported as not posted, and the 90 Days board still has
    // none in the second run.
    folder.writes_fail = true;
    EXPECT_FALSE(first_run.post("90", 9));

    EXPECT_THAT(folder.files["leaderboard.ini"],
                AllOf(HasSubstr("[board 30]\n1 = 5000000000\n2 = 700\n3 = 500\n"),
                      HasSubstr("[board season-two]\n1 = -250\n")));

    // A new object on the same folder, as after a restart: the sign-in and the scores can only
    // come from the file.
    LocalLeaderboard second_run(folder, overlay, config, boards);
    EXPECT_TRUE(second_run.signed_in());
    second_run.show_boards();
    EXPECT_THAT(
        drawn(overlay.picture().value()),
        ElementsAre("leaderboard_panel 0,0", StartsWith("'30 Days'"),
                    StartsWith("'$ 5,000,000,000'"), StartsWith("'60 Days'"),
                    StartsWith("'$ -250'"), StartsWith("'90 Days'"), StartsWith("'No score yet'")));
}

TEST(LocalLeaderboard, KeepsScoresUnderALongIdAndRefusesOneThatCannotBeStored) {
    const std::string id = "com.example.hotcargo.leaderboards.thirty_days";
    const CapturedLog log;
    MemoryFolder folder;
    Overlay overlay;
    // The square brackets of the second id would break a section heading, so that board is stored
    // under its own key, 60.
    const Document config = parse_ini("[leaderboards]\n30 = " + id + "\n60 = season[2]\n");
    LocalLeaderboard boards(folder, overlay, config, {{"30", "30 Days"}, {"60", "60 Days"}});
    boards.sign_in();
    for (const double score : {700.0, 500.0}) {
        EXPECT_TRUE(boards.post("30", score));
        EXPECT_TRUE(boards.post("60", score));
    }

    EXPECT_THAT(folder.files["leaderboard.ini"],
                AllOf(HasSubstr("[board " + id + "]\n1 = 700\n2 = 500\n"),
                      HasSubstr("[board 60]\n1 = 700\n2 = 500\n")));
    // The id is complained of once, although two scores were posted to its board.
    EXPECT_EQ(log.lines(), 1);
}

TEST(PictureAds, ShowOnlyWhatIsConfiguredAndKeepItsShape) {
    Overlay overlay;
    // With no pictures configured, asking for a banner is allowed and draws nothing.
    PictureAds none(overlay, std::nullopt, std::nullopt);
    none.enable_banner({0, 652});
    EXPECT_THAT(none.banner().commands, IsEmpty());
    EXPECT_FALSE(none.interstitial_available());

    PictureAds ads(overlay, Poster{"banner.png", {100, 34}}, Poster{"full.png", {960, 960}});
    ads.enable_banner({0, 652});
    // 100 by 34 is doubled to fill the strip's height of 68. The 200 wide result is centred on the
    // screen: (480 - 200) / 2 = 140.
    EXPECT_EQ(std::get<DrawSprite>(ads.banner().commands.back()).bounds, (Box{140, 652, 340, 720}));
    // Far below the screen, where the banner is left out of the picture altogether.
    ads.move_banner({0, 5000});
    EXPECT_THAT(ads.banner().commands, IsEmpty());

    EXPECT_TRUE(ads.interstitial_available());
    ads.show_interstitial();
    EXPECT_THAT(drawn(overlay.picture().value()), Contains("full.png 240,360"));
}

TEST(Overlay, HoldsTheGameAndKeepsTheClosingTouchOrKeyFromIt) {
    Overlay overlay;
    overlay.show({});
    // A result of nullopt means that the game gets no frame. The menu key is swallowed and does
    // not close the overlay.
    EXPECT_EQ(overlay.filter({.menu_pressed = true}), std::nullopt);
    EXPECT_EQ(overlay.filter({.pressed = true}), std::nullopt);
    EXPECT_FALSE(overlay.picture());
    // The release belongs to the touch that closed the overlay, so the game gets a frame with
    // nothing in it. The next touch passes whole.
    EXPECT_EQ(overlay.filter({.released = true}), FrameInput{});
    EXPECT_EQ(overlay.filter({.pressed = true}), FrameInput{.pressed = true});
    EXPECT_EQ(overlay.filter({.released = true}), FrameInput{.released = true});

    overlay.show({});
    EXPECT_EQ(overlay.filter({.back_pressed = true, .back_held = true}), std::nullopt);
    // The key that closed the overlay is still down, and the game is not told that it is held
    // until it has been pressed anew.
    EXPECT_EQ(overlay.filter({.back_held = true}), FrameInput{});
    const FrameInput next_back{.back_pressed = true, .back_held = true};
    EXPECT_EQ(overlay.filter(next_back), next_back);
}

TEST(Overlay, OutlastsTheTouchThatOpenedItAndThenEndsThatTouchForTheGame) {
    Overlay overlay;
    // The game has seen this press, so it is owed a release.
    overlay.filter({.pointer = {240, 630}, .pressed = true});
    overlay.show({});
    // The touch that opened the overlay must not close it, or a button's overlay would vanish as
    // the finger lifts.
    EXPECT_EQ(overlay.filter({.pointer = {240, 630}, .released = true}), std::nullopt);
    EXPECT_TRUE(overlay.picture());

    // The closing press reaches the game as the release it was owed, at 240,630 where its own
    // touch was, not at 5,5.
    EXPECT_EQ(overlay.filter({.pointer = {5, 5}, .pressed = true}),
              (FrameInput{.pointer = {240, 630}, .released = true}));
    // The closing touch's own release is held back, as the game never saw it pressed.
    EXPECT_EQ(overlay.filter({.released = true}), FrameInput{});
}

TEST(AnalyticsLog, AddsALineForEachEvent) {
    MemoryFolder folder;
    // Two separate objects write to one folder, so the second has to add to the file and not
    // replace it.
    AnalyticsLog(folder).send("TA: 2 Min");
    AnalyticsLog(folder).send("Finished a Game");
    // The pattern must match the whole file, so a third line would fail it.
    EXPECT_THAT(folder.files["analytics.log"],
                MatchesRegex("[0-9]{8}T[0-9]{6}Z = TA: 2 Min\n[0-9TZ]+ = Finished a Game\n"));
}

TEST(WebLinks, OpenWebAddressesOnlyAndOtherwiseLogALineAndShowACard) {
    // Long and full of characters that mean something to a shell; it has to reach the opener
    // unchanged.
    const std::string long_address = "http://example.com/?q=$(a);b&c=" + std::string(500, 'x');
    const std::string not_set = "message_card:1 240,360";
    const std::string not_opened = "message_card:2 240,360";
    // Each address goes with the card expected for it, where an empty one means that the page
    // opens. The last address has a proper form, but the opener below refuses it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"https://example.com/store#rate", ""},
        {long_address, ""},
        {"", not_set},
        {"file:///etc/passwd", not_opened},
        {"--help", not_opened},
        {"httpsx://example.com", not_opened},
        {"https://example.com --flag", not_opened},
        {"https://too-much-for-the-browser", not_opened},
    };
    for (const auto& [address, card] : cases) {
        SCOPED_TRACE(address);
        const CapturedLog log;
        // The store's link is set as well, to show that only the one asked for is opened.
        const Document config = parse_ini("[links]\nstore = https://other\nsocial = " + address);
        Overlay overlay;
        Lines opened;
        WebLinks(overlay, config, [&](const std::string& page) {
            if (page.ends_with("browser")) return false;
            opened.push_back(page);
            return true;
        }).open(Link::social);

        // Also proves that a refused address never got as far as the opener's list.
        EXPECT_EQ(opened, card.empty() ? Lines{address} : Lines{});
        EXPECT_EQ(log.lines(), card.empty() ? 0 : 1);
        EXPECT_EQ(overlay.picture() ? drawn(*overlay.picture()).back() : "", card);
    }
}

TEST(Browser, HasOpenedThePageUnlessItsOpenerIsMissingOrFails) {
    const TemporaryFolder bin;
    // Copied into a string, because the pointer from SDL_getenv may not outlive the change on the
    // next line.
    const std::string path = SDL_getenv("PATH");
    // The folder is still empty and is the only one searched, so no opener can be found, whatever
    // the machine has installed.
    SDL_setenv("PATH", bin.path.c_str(), 1);
    EXPECT_FALSE(open_in_browser("https://example.com"));

    // This opener succeeds only if its first argument is exactly the expected page. The test
    // bracket is built into the shell, so the script needs nothing from the changed PATH.
    DiskFolder(bin.path).write("xdg-open", "#!/bin/sh\n[ \"$1\" = https://example.com ]\n");
    std::filesystem::permissions(bin.path / "xdg-open", std::filesystem::perms::owner_all);
    EXPECT_TRUE(open_in_browser("https://example.com"));
    // The opener runs but exits with a failure, which must not count as opened.
    EXPECT_FALSE(open_in_browser("https://elsewhere.example.com"));
    // The variable belongs to the whole process, so later tests would miss it.
    SDL_setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace hotcargo::test
