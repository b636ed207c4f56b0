/*
 * Keeps a best and a pending flag for each mode in the settings, and clears the flag once the
 * leaderboard takes that best. A new best is stored with its flag raised before any posting, so a
 * refused or signed-out score stays pending. The flags in the state are a copy, refreshed by the
 * mirroring.
 */
#include "rules/high_scores.h"

#include "shared/setting_keys.h"

namespace hotcargo::rules {
namespace {

using high_score_table::best;
using high_score_table::if_write;

// The flag falls only when the best itself has been accepted.
void post(const Platform& platform, const ModeInfo& mode, double score) {
    const bool accepted = platform.leaderboard.post(mode.key, score);
    if (accepted && score >= best(mode).read(platform.settings)) {
        if_write(mode).write(platform.settings, 0);
    }
}

}  // namespace

void mirror_high_scores(GameState& state, Settings& settings) {
    for (const ModeInfo& mode : mode_table) best(mode).write_if_missing(settings, 0);
    for (const ModeInfo& mode : mode_table) {
        if_write(mode).write_if_missing(settings, 0);
        state.if_write[mode.id] = if_write(mode).read(settings) == 1;
    }
}

void record_score(Game& game) {
    const ModeInfo* mode = find_mode(game.state.max_day, game.state.maxm);
    // Limits that match no mode leave nothing to store or post.
    if (!mode) return;

    const Platform& platform = game.platform;
    const double score = game.state.maxendgamemoneycountforhighscores;
    // Strictly less, because this runs again with the same score: an equal one would raise a flag
    // that posting has just cleared.
    if (best(*mode).read(platform.settings) < score) {
        best(*mode).write(platform.settings, score);
        if_write(*mode).write(platform.settings, 1);
    }

    // Offered once, accepted or not: this runs in every frame of the end screen.
    if (platform.leaderboard.signed_in() && game.ctrl.posted_score != score) {
        game.ctrl.posted_score = score;
        post(platform, *mode, score);
    }
}

void post_unposted_bests(const Game& game) {
    for (const ModeInfo& mode : mode_table) {
        // Reads the mirrored copy, so the mirroring has to come first.
        if (game.state.if_write[mode.id]) {
            post(game.platform, mode, best(mode).read(game.platform.settings));
        }
    }
}

}  // namespace hotcargo::rules
