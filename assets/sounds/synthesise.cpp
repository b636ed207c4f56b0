// The game's three sounds, as recipes. The build runs this to write them out as WAV files.
//
// usage: synthesise FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int sample_rate = 44'100;
constexpr double tau = 2 * std::numbers::pi;

// A struck tone that dies away.
struct Ring {
    double hertz;
    double level;
    double decay;  // seconds to fall to about a third
    double start = 0;
};

// Noise through a band that glides from one pitch to another, swelling and fading.
struct Brush {
    double from_hertz;
    double to_hertz;
    double level;
    double length;
};

struct Recipe {
    std::string name;
    double seconds;
    double peak;  // of full scale
    std::vector<Ring> rings;
    Brush brush;
};

std::vector<Recipe> recipes() {
    return {
        // A crate's latch: low and woody, with a second, lighter catch.
        {"click",
         0.09,
         0.5,
         {{196, 0.7, 0.016}, {523, 1, 0.011}, {1'245, 0.4, 0.006}, {784, 0.35, 0.008, 0.028}},
         {2'400, 1'600, 0.5, 0.006}},
        // A small steel tick.
        {"second_click",
         0.055,
         0.4,
         {{440, 0.35, 0.008}, {1'319, 1, 0.007}, {2'960, 0.3, 0.004}},
         {4'200, 3'000, 0.5, 0.004}},
        // A sheet of the manifest sliding over, and settling.
        {"page_turn", 0.2, 0.32, {{165, 0.3, 0.014, 0.125}}, {700, 2'600, 1, 0.15}},
    };
}

double ring_at(const Ring& ring, double time) {
    const double age = time - ring.start;
    if (age < 0) return 0;
    const double attack = 1 - std::exp(-age / 0.0005);
    return ring.level * attack * std::exp(-age / ring.decay) * std::sin(tau * ring.hertz * age);
}

std::vector<double> render(const Recipe& recipe) {
    std::minstd_rand noise;  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same sound in every build
    double low = 0;          // the two states of the brush's band-pass filter
    double band = 0;

    std::vector<double> samples(static_cast<std::size_t>(recipe.seconds * sample_rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / sample_rate;
        const double stroke = std::min(time / recipe.brush.length, 1.0);
        const double hertz = std::lerp(recipe.brush.from_hertz, recipe.brush.to_hertz, stroke);
        const double tuning = 2 * std::sin(std::numbers::pi * hertz / sample_rate);
        const double hiss = 2 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
        low += tuning * band;
        band += tuning * (hiss - low - 0.6 * band);

        double sample =
            recipe.brush.level * std::pow(std::sin(std::numbers::pi * stroke), 2) * band;
        for (const Ring& ring : recipe.rings) sample += ring_at(ring, time);

        // It starts from silence and is brought back to it, so that neither end pops.
        const auto samples_left = static_cast<double>(samples.size() - 1 - i);
        samples[i] = sample * std::min(samples_left / (0.01 * sample_rate), 1.0);
    }

    const auto [lowest, highest] = std::ranges::minmax(samples);
    for (double& sample : samples) sample *= recipe.peak / std::max(-lowest, highest);
    return samples;
}

// 16-bit mono.
std::string wav_of(const std::vector<double>& samples) {
    std::string wav;
    const auto put = [&](long value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
    };
    const auto data_bytes = static_cast<long>(2 * samples.size());

    wav += "RIFF";
    put(36 + data_bytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);  // the size of the format chunk
    put(1, 2);   // plain samples
    put(1, 2);   // channels
    put(sample_rate, 4);
    put(2L * sample_rate, 4);  // bytes a second
    put(2, 2);                 // bytes a sample
    put(16, 2);                // bits a sample
    wav += "data";
    put(data_bytes, 4);
    for (const double sample : samples) put(std::lround(sample * INT16_MAX), 2);
    return wav;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: synthesise FOLDER\n";
        return 1;
    }
    for (const Recipe& recipe : recipes()) {
        const auto file = std::filesystem::path(argv[1]) / (recipe.name + ".wav");
        if (!(std::ofstream(file, std::ios::binary) << wav_of(render(recipe)) << std::flush)) {
            std::cerr << "cannot write " << file << '\n';
            return 1;
        }
    }
}
