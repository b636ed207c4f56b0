// A platform that lives in memory and remembers what the game told it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "host/seeded_random.h"
#include "platform/platform.h"

namespace hotcargo::test {

using Lines = std::vector<std::string>;

class MemorySettings final : public Settings {
public:
    // Such as {"options.ini", "options", "sound"}.
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, double, std::less<>> values;

    std::optional<double> read(const SettingKey& key) override;
    void write(const SettingKey& key, double value) override;
};

class MemorySaves final : public Saves {
public:
    std::map<std::string, Document, std::less<>> files;
    int writes = 0;
    std::function<void()> after_write;

    bool exists(std::string_view name) override { return files.contains(name); }
    std::optional<Document> read(std::string_view name) override;
    void write(std::string_view name, const Document& save) override;
    void remove(std::string_view name) override;
    void set_aside(std::string_view name, std::string_view fault) override;
};

// Rigged unless seeded: every draw lands at `fraction` of its range, and no event strikes.
class RiggedRandom final : public Random {
public:
    std::optional<host::SeededRandom> seeded;
    double fraction = 0.5;

    // Event rolls to rig, in order, by the top of their range. Each waits for the next roll with
    // that top and makes it fire; a negative one lets such a roll pass.
    std::deque<int> strikes;

    // The bounds of every rigged draw since this was last cleared.
    std::vector<std::pair<double, double>> draws;

    double uniform(double low, double high) override;
    int choose(int count) override;
};

// Everything else. Each call adds a line to `told`, such as "pulse 0.2", "stop click",
// "play click", "stop all", "sign in", "post 30 780", "show boards", "interstitial",
// "event 30 Day" or "open store". The banner only keeps its latest place.
class RecordingServices final : public Audio,
                                public Haptics,
                                public Leaderboard,
                                public Ads,
                                public Analytics,
                                public Links {
public:
    Lines told;
    bool is_signed_in = false;
    bool accepts_posts = true;
    bool has_interstitial = true;
    double height = 720;
    std::optional<Point> banner;  // none until it is enabled

    void play(Sound sound) override { told.push_back("play " + std::string(sound.name)); }
    void stop(Sound sound) override { told.push_back("stop " + std::string(sound.name)); }
    void stop_all() override { told.emplace_back("stop all"); }
    void pulse(double strength) override;

    bool signed_in() override { return is_signed_in; }
    void sign_in() override;
    bool post(std::string_view mode_key, double score) override;
    void show_boards() override { told.emplace_back("show boards"); }

    double display_height() const override { return height; }
    void enable_banner(Point corner) override { banner = corner; }
    void move_banner(Point corner) override;
    bool interstitial_available() const override { return has_interstitial; }
    void show_interstitial() override { told.emplace_back("interstitial"); }

    void send(std::string_view event) override { told.push_back("event " + std::string(event)); }
    void open(Link link) override;
};

struct Device {
    MemorySettings settings;
    MemorySaves saves;
    RiggedRandom random;
    RecordingServices services;

    Platform platform() {
        return {services, services, settings, saves,   random,
                services, services, services, services};
    }
};

}  // namespace hotcargo::test
