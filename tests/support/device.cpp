/*
 * Keeps settings and saves in maps, rigs the random draws and writes down calls to the other
 * services, so that a test can set up and inspect all that the game exchanges with its platform.
 * The maps belong to the device and not to the game, so they outlast a relaunch.
 */
#include "support/device.h"

#include <algorithm>
#include <cstdlib>

#include "platform/number_text.h"

namespace hotcargo::test {

std::optional<double> MemorySettings::read(const SettingKey& key) {
    const auto found = values.find(std::tie(key.file, key.section, key.key));
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void MemorySettings::write(const SettingKey& key, double value) {
    values[Key(key.file, key.section, key.key)] = value;
}

std::optional<Document> MemorySaves::read(std::string_view name) {
    const auto found = files.find(name);
    if (found == files.end()) return std::nullopt;
    return found->second;
}

void MemorySaves::write(std::string_view name, const Document& save) {
    files[std::string(name)] = save;
    ++writes;
    // Runs after the save is stored and counted, so the hook sees both.
    if (after_write) after_write();
}

void MemorySaves::remove(std::string_view name) {
    files.erase(std::string(name));
}

void MemorySaves::set_aside(std::string_view name, std::string_view /*fault*/) {
    // Copied before the removal: "new_game" becomes "new_game.damaged", replacing an earlier one.
    // A name that does not exist throws.
    files[std::string(name) + ".damaged"] = files.at(std::string(name));
    remove(name);
}

double RiggedRandom::uniform(double low, double high) {
    if (seeded) return seeded->uniform(low, high);

    draws.emplace_back(low, high);
    // A range that starts at 1 is taken for an event roll. With strikes {32, 15}, a roll up to 15
    // returns 15 and leaves the queue alone, the next up to 32 returns 2, and only then does one
    // up to 15 fire.
    const bool event_roll = low == 1;
    if (!event_roll) return low + (high - low) * fraction;
    if (strikes.empty() || std::abs(strikes.front()) != high) return high;

    const bool fires = strikes.front() > 0;
    strikes.pop_front();
    return fires ? 2 : high;
}

int RiggedRandom::choose(int count) {
    if (seeded) return seeded->choose(count);
    // A fraction of 1 would give count itself, one past the last choice.
    return std::min(static_cast<int>(count * fraction), count - 1);
}

void RecordingServices::pulse(double strength) {
    told.push_back("pulse " + exact_text(strength));
}

void RecordingServices::sign_in() {
    told.emplace_back("sign in");
    is_signed_in = true;
}

bool RecordingServices::post(std::string_view mode_key, double score) {
    told.push_back("post " + std::string(mode_key) + ' ' + exact_text(score));
    return accepts_posts;
}

void RecordingServices::move_banner(Point corner) {
    if (banner) banner = corner;
}

void RecordingServices::open(Link link) {
    told.emplace_back(link == Link::store ? "open store" : "open social");
}

}  // namespace hotcargo::test
