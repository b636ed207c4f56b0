// The game on top of real files that have been cut short, corrupted or tampered with.
#include <gmock/gmock.h>

#include "host/storage/ini_text.h"
#include "host/storage/save_files.h"
#include "host/storage/settings_files.h"
#include "shared/saved_game.h"
#include "support/files.h"
#include "support/player.h"

namespace hotcargo::test {
namespace {

// Each value strains the reader in its own way: 2147483648 is one more than a signed 32-bit
// integer holds, 1e19 is too large for a signed 64-bit one, and 1e999 is beyond a double. The last
// two are not numbers at all.
const Lines hostile_values{"",      "-1",     "0",     "0.5", "7",   "2147483648", "1e19",
                           "1e308", "-1e308", "1e999", "nan", "inf", "room_main",  "%s%n"};

// Changes one to three bytes of a text that must not be empty. About half the new bytes are
// digits, so that a number often turns into another number that still parses, which is harder to
// notice than plain rubbish. The same place can be hit twice.
std::string with_changed_bytes(std::string text, Random& dice) {
    for (int changes = 1 + dice.choose(3); changes > 0; --changes) {
        const auto at = static_cast<std::size_t>(dice.choose(static_cast<int>(text.size())));
        text[at] =
            static_cast<char>(dice.choose(2) == 0 ? '0' + dice.choose(10) : dice.choose(256));
    }
    return text;
}

class DamagedSave : public testing::Test {
protected:
    // A game with cargo, news and a sell dialog open.
    DamagedSave() {
        player.tap(slot1);
        player.tap(spot::confirm);
        player.device.random.strikes = {32, 15};
        player.travel_to(Room::tijuana);
        player.tap(spot::nowhere);
        player.tap(slot1);
        // Saves with the sell dialog still open, so that the fields of an open dialog are among
        // those that get damaged.
        save_game(player.game());
        whole = player.save();
    }

    // Either it loads, or it is kept aside just as it was, with one line logged.
    bool loads(const std::string& text) {
        // The capture has to begin before the load, or the line logged for a damaged save would be
        // missed. Replacing the whole folder also clears what an earlier call set aside.
        const CapturedLog log;
        folder.files = {{"new_game", text}};
        const bool loaded = load_saved_game(saves).has_value();

        const std::string name = loaded ? "new_game" : "new_game.damaged";
        EXPECT_THAT(folder.files, testing::ElementsAre(testing::Pair(name, text)));
        EXPECT_EQ(log.lines(), loaded ? 0 : 1);
        return loaded;
    }

    // Whatever loads can be played on, and saved again.
    void play_if_it_loads(const std::string& text) {
        if (!loads(text)) return;
        // The player's device keeps its own saves, apart from the folder used above, so the
        // accepted text is handed over as a parsed document before the relaunch.
        player.device.saves.files["new_game"] = host::parse_ini(text);
        player.relaunch();
        player.continue_game();
        player.settle();
        player.tap(spot::confirm);
        player.travel_to(Room::cuba);
        // The save may be gone by now, and that is fine. If there is one, it must load.
        EXPECT_TRUE(!player.has_save() || load_saved_game(player.device.saves)) << text;
    }

    // The folder is declared before the saves built on it, since members are initialised in this
    // order.
    Player player{Mode::days60};
    Document whole;
    MemoryFolder folder;
    host::SaveFiles saves{folder};
};

TEST_F(DamagedSave, CutShortAnywhereIsSetAside) {
    const std::string text = host::format_ini(whole);
    // The uncut text must load first, or the refusals below would prove nothing about the cutting.
    ASSERT_TRUE(loads(text));
    // Every length near the end, where a number could lose a digit and nothing else be missing.
    for (std::size_t lost = 2; lost <= text.size(); lost += lost < 100 ? 1 : 37) {
        // The loss grows by one up to 100 and then by 37, so 98, 99, 100, 137, 174.
        EXPECT_FALSE(loads(text.substr(0, text.size() - lost))) << lost;
    }
    // Steps of 37 can jump over the full length, so the empty text is checked by itself.
    EXPECT_FALSE(loads(""));
}

// While reads fail, the save cannot be loaded but still counts as present. Once they work again it
// loads and can be overwritten, and the single file left shows that nothing was set aside in
// between.
TEST_F(DamagedSave, IsNotWhatAFailedReadMakesOfAGoodOne) {
    folder.files = {{"new_game", host::format_ini(whole)}};
    folder.reads_fail = true;
    EXPECT_FALSE(load_saved_game(saves));
    EXPECT_TRUE(has_saved_game(saves));

    folder.reads_fail = false;
    EXPECT_TRUE(load_saved_game(saves));
    saves.write("new_game", whole);
    EXPECT_THAT(folder.files, testing::ElementsAre(testing::Key("new_game")));
}

TEST_F(DamagedSave, WithChangedBytesIsPlayableOrSetAside) {
    // The fixed seed gives the same 500 texts in each run, so a failure can be repeated.
    host::SeededRandom dice(1);
    for (int i = 0; i < 500; ++i)
        play_if_it_loads(with_changed_bytes(host::format_ini(whole), dice));
}

TEST_F(DamagedSave, WithAHostileValueIsPlayableOrSetAside) {
    host::SeededRandom dice(2);
    for (const Document::Section& section : whole.sections()) {
        for (const Document::Entry& entry : section.entries) {
            for (const std::string& value : hostile_values) {
                // Tries about a quarter of the combinations, again the same ones in each run.
                if (dice.choose(4) != 0) continue;
                // Starts from a fresh copy, so that just one value is wrong at a time.
                Document tampered = whole;
                tampered.set_text(section.name, entry.key, value);
                play_if_it_loads(host::format_ini(tampered));
            }
        }
    }
}

TEST(DamagedSettings, LeaveTheTitleAndItsHighScoresWorking) {
    const auto launch_with = [](const std::string& text) {
        MemoryFolder folder;
        folder.files = {{"options.ini", text}, {"Options.ini", text}, {"highscores.ini", text}};
        host::SettingsFiles settings(folder);
        Device device;
        HotCargo app({device.services, device.services, settings, device.saves, device.random,
                      device.services, device.services, device.services, device.services});

        for (int frame = 0; frame < 24; ++frame) {
            // Presses in frame 6 of every eight and releases in frame 7, so 24 frames make three
            // taps on the same spot.
            app.run_frame({{240, 630}, frame % 8 == 6, frame % 8 == 7});
        }
        EXPECT_TRUE(app.game().ctrl.highscores) << text;
        // This key must be readable even when the text had lost it, as when nothing at all was
        // kept.
        EXPECT_TRUE(settings.read({"highscores.ini", "highscores", "30"})) << text;
    };
    const auto every_key_holding = [](const std::string& value) {
        const std::string is = " = " + value + '\n';
        return "[options]\nsound" + is + "haptic" + is + "[Options]\nPlays" + is + "FirstPlay" +
               is + "Clicked" + is + "[highscores]\n30" + is + "30 if write" + is;
    };

    const std::string sound = every_key_holding("1");
    host::SeededRandom dice(3);
    // Three kinds of damage follow: a hostile value under every key, the intact text cut at each
    // length from nothing to one byte short, and 200 copies with changed bytes.
    for (const std::string& value : hostile_values) launch_with(every_key_holding(value));
    for (std::size_t kept = 0; kept < sound.size(); ++kept) launch_with(sound.substr(0, kept));
    for (int i = 0; i < 200; ++i) launch_with(with_changed_bytes(sound, dice));
}

}  // namespace
}  // namespace hotcargo::test
