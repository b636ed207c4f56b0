/*
 * Drives the app one frame at a time, building taps, drags and whole journeys out of single-frame
 * inputs. The device outlives the app, so a relaunch keeps settings and saves and loses the rest.
 * Taps settle before returning, so that the next one is not refused by a control still waiting.
 */
#include "support/player.h"

#include <utility>

namespace hotcargo::test {

Player::Player() {
    // The keys are compared exactly, so "options.ini" and "Options.ini" are different files here.
    device.settings.values = {
        {{"options.ini", "options", "sound"}, 1},
        {{"Options.ini", "Options", "FirstPlay"}, 1},
        {{"Options.ini", "Options", "Clicked"}, 1},
    };
    relaunch();
}

Player::Player(Mode mode, Room home) : Player() {
    start(mode, home);
    told();
}

void Player::relaunch() {
    app_.emplace(device.platform());
}

void Player::frame(const FrameInput& input) {
    // Remembered so that waiting, releasing and the keys happen where the pointer last was.
    pointer_ = input.pointer;
    app_->run_frame(input);
}

void Player::press(Point at) {
    frame({.pointer = at, .pressed = true});
}

void Player::move(Point to) {
    frame({.pointer = to});
}

void Player::release() {
    frame({.pointer = pointer_, .released = true});
}

void Player::back() {
    frame({.pointer = pointer_, .back_pressed = true, .back_held = true});
}

void Player::menu() {
    frame({.pointer = pointer_, .menu_pressed = true});
}

void Player::wait(int frames) {
    for (int i = 0; i < frames; ++i) move(pointer_);
}

void Player::settle() {
    // Bounds the loop: if the game is still not at rest after 60 frames, this returns anyway.
    constexpr int longest_slide = 60;
    for (int i = 0; i < longest_slide; ++i) {
        wait();
        // In these states some control admits taps later than usual, so the longer wait has to be
        // over.
        const bool slow =
            state().travel || title().dayselect || !state().page_unlocked(state().page);
        const Wait slowest = slow ? Wait::twelfth_frame : Wait::second_frame;
        if (view() == state().view_target() && ctrl().debounce.admits(slowest)) return;
    }
}

void Player::tap(Point at) {
    press(at);
    release();
    settle();
}

void Player::drag(Point from, Point to) {
    press(from);
    move(to);
    release();
    settle();
}

void Player::choose_mode(Mode mode) {
    const int number = static_cast<int>(mode);
    settle();
    tap(spot::play);
    if (title().newload) tap(spot::new_game);
    if (number >= 4) tap({240, 500});
    // Four modes to a page, 75 apart. Number 5 is on the second page, in row 5 % 4 = 1, at y 283.
    tap({240, 208.0 + 75 * (number % 4)});
}

void Player::start(Mode mode, Room home) {
    choose_mode(mode);
    tap(city_catalogue[home].marker);
}

void Player::continue_game() {
    settle();
    tap(spot::play);
    // Not a tap, which would settle and so run frames of the restored game before the caller can
    // look at it.
    press(spot::continue_game);
    release();
}

void Player::travel_to(Room city) {
    // An open notice has to be dismissed before the travel button can be used.
    if (state().randomevents) tap(spot::nowhere);
    tap(spot::travel_half);
    tap(city_catalogue[city].marker);
}

void Player::enter_owned_safe_house() {
    state().safehouseowned = true;
    tap(spot::home_half);
    told();
}

void Player::show_page(int page) {
    state().page = page;
    settle();
}

Lines Player::told() {
    return std::exchange(device.services.told, {});
}

double& Player::high_score(std::string_view key) {
    return device.settings.values[MemorySettings::Key("highscores.ini", "highscores", key)];
}

}  // namespace hotcargo::test
