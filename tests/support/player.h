// Plays the real game without a window, by touches and keys.
#pragma once

#include <optional>
#include <string_view>

#include "app/hot_cargo.h"
#include "support/device.h"
#include "support/drawn.h"

namespace hotcargo::test {

// Places on the screen that many tests aim at.
namespace spot {
inline constexpr Point play{240, 330};
inline constexpr Point new_game{152, 333};
inline constexpr Point continue_game{331, 333};
inline constexpr Point cancel{150, 420};
inline constexpr Point confirm{320, 420};
inline constexpr Point buy_row{240, 270};
inline constexpr Point sell_row{240, 370};
inline constexpr Point purchase{240, 390};
inline constexpr Point left_arrow{65, 528};
inline constexpr Point right_arrow{416, 528};
inline constexpr Point travel_half{120, 620};
inline constexpr Point home_half{360, 620};
inline constexpr Point nowhere{470, 130};
inline constexpr Point high_scores{240, 630};

// In the safe house.
inline constexpr Point upper_left{120, 215};
inline constexpr Point lower_left{120, 390};
inline constexpr Point upper_right{360, 215};
inline constexpr Point lower_right{360, 390};
inline constexpr Point garage = upper_left;
inline constexpr Point loans = lower_left;
inline constexpr Point bank = upper_right;
inline constexpr Point door = lower_right;
inline constexpr Point borrow = upper_left;
inline constexpr Point hauler{100, 390};
inline constexpr Point small_plane{325, 215};
}  // namespace spot

// The feedback of a tap while both options are on.
inline const Lines first_click{"pulse 0.2", "stop click", "play click"};
inline const Lines second_click{"pulse 0.2", "stop second_click", "play second_click"};

class Player {
public:
    // Launches into the title with sound on and both prompts long past. No frame has run yet.
    Player();
    // Launches and goes on to the home city's first day, settled.
    explicit Player(Mode mode, Room home = Room::detroit);

    Device device;

    // As after a crash: nothing is left but what the device holds.
    void relaunch();

    // Each of these is one frame. Positions are on the screen.
    void frame(const FrameInput& input);
    void press(Point at);
    void move(Point to);
    void release();
    void back();
    void menu();

    void wait(int frames = 1);
    // Until the view is at rest and every control takes taps. Runs at least one frame.
    void settle();
    // These two end settled.
    void tap(Point at);
    void drag(Point from, Point to);

    // Ways through the game, by taps.
    void choose_mode(Mode mode);  // from the title to the home-city pick
    void start(Mode mode, Room home = Room::detroit);
    void continue_game();  // from the title; no frame of the restored screen has run yet
    void travel_to(Room city);
    // Shortcuts that set the state directly.
    void enter_owned_safe_house();
    void show_page(int page);

    Game& game() { return app_->game(); }
    GameState& state() { return game().state; }
    Controller& ctrl() { return game().ctrl; }
    TitleFlags& title() { return game().title; }
    Screen screen() { return game().stage.screen(); }
    Point view() { return game().stage.view; }
    bool has_quit() const { return app_->has_quit(); }

    const DrawList& draw_list() const { return app_->draw_list(); }
    Lines drawn() const { return test::drawn(draw_list()); }
    // What the services have been told since this was last asked.
    Lines told();

    bool has_save() const { return device.saves.files.contains("new_game"); }
    Document& save() { return device.saves.files.at("new_game"); }
    std::optional<double> saved(std::string_view key) { return save().number("game_state", key); }
    // A key of "highscores.ini".
    double& high_score(std::string_view key);

private:
    std::optional<HotCargo> app_;
    Point pointer_;
};

}  // namespace hotcargo::test
