// Everything outside the game that the game can reach, each behind a narrow interface.
#pragma once

#include <optional>
#include <string_view>

#include "platform/document.h"
#include "platform/geometry.h"
#include "platform/interface.h"

namespace hotcargo {

// A short sound, named as its file is.
struct Sound {
    std::string_view name;
};

class Audio : public Interface {
public:
    virtual void play(Sound sound) = 0;
    virtual void stop(Sound sound) = 0;
    virtual void stop_all() = 0;
};

class Haptics : public Interface {
public:
    virtual void pulse(double strength) = 0;
};

struct SettingKey {
    std::string_view file;
    std::string_view section;
    std::string_view key;
};

// Small files of numbers. Reading and writing are cheap enough to do in every frame.
class Settings : public Interface {
public:
    virtual std::optional<double> read(const SettingKey& key) = 0;
    virtual void write(const SettingKey& key, double value) = 0;
};

class Saves : public Interface {
public:
    virtual bool exists(std::string_view name) = 0;
    // Nothing when there is no such save, or when it cannot be read just now.
    virtual std::optional<Document> read(std::string_view name) = 0;
    // Replaces the save whole, or leaves the previous one as it was.
    virtual void write(std::string_view name, const Document& save) = 0;
    virtual void remove(std::string_view name) = 0;
    // Moves a damaged save out of the way without destroying it.
    virtual void set_aside(std::string_view name, std::string_view fault) = 0;
};

class Random : public Interface {
public:
    virtual double uniform(double low, double high) = 0;
    // One of 0 .. count - 1, each as likely as the others.
    virtual int choose(int count) = 0;
};

// One board for each mode, addressed by the mode's high-score key.
class Leaderboard : public Interface {
public:
    virtual bool signed_in() = 0;
    virtual void sign_in() = 0;
    // Whether the score was accepted.
    virtual bool post(std::string_view mode_key, double score) = 0;
    virtual void show_boards() = 0;
};

class Ads : public Interface {
public:
    // In the units in which the banner is placed.
    virtual double display_height() const = 0;
    virtual void enable_banner(Point corner) = 0;
    virtual void move_banner(Point corner) = 0;
    virtual bool interstitial_available() const = 0;
    virtual void show_interstitial() = 0;
};

class Analytics : public Interface {
public:
    virtual void send(std::string_view event) = 0;
};

enum class Link { store, social };

class Links : public Interface {
public:
    virtual void open(Link link) = 0;
};

struct Platform {
    Audio& audio;
    Haptics& haptics;
    Settings& settings;
    Saves& saves;
    Random& random;
    Leaderboard& leaderboard;
    Ads& ads;
    Analytics& analytics;
    Links& links;
};

}  // namespace hotcargo
