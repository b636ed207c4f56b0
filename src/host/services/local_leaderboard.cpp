/*
 * Keeps the scores of each board, and whether the player is signed in, as sections of one ini
 * file, and paints the boards on the overlay. Each operation reads the file afresh, and a change
 * edits the parsed document and writes it back whole. Where the file cannot be read it is not
 * written either, so that its scores are not replaced.
 */
#include "host/services/local_leaderboard.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "host/log.h"
#include "host/services/message_card.h"
#include "host/storage/ini_text.h"
#include "platform/number_text.h"

namespace hotcargo::host {
namespace {

constexpr std::string_view file_name = "leaderboard.ini";
constexpr std::size_t ranks_kept = 100;
// Draw commands hold a pointer to this font, and the overlay keeps them after show_boards returns,
// so it cannot be a local variable there.
constexpr Font board_font{"board_font", 24, 28};

std::string rank_key(std::size_t index) {
    return std::to_string(index + 1);
}

// Ranks without a number are passed over, so the result closes the gaps. It keeps the file's
// order, which need not be sorted.
std::vector<double> scores_in(const Document& file, std::string_view section) {
    std::vector<double> scores;
    for (std::size_t i = 0; i < ranks_kept; ++i) {
        if (const auto score = file.number(section, rank_key(i))) scores.push_back(*score);
    }
    return scores;
}

// The prefix keeps a board whose id is "player" apart from the section that holds the sign-in.
std::string section_named(std::string_view id) {
    return "board " + std::string(id);
}

// Sends the id through the ini format and back. One that came back changed would have its scores
// saved under a name that a later load does not find.
bool can_be_stored(std::string_view id) {
    Document trial;
    trial.set_number(section_named(id), rank_key(0), 0);
    return parse_ini(format_ini(trial)) == trial;
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(Folder& folder, Overlay& overlay, const Document& config,
                                   std::vector<Board> boards)
    : folder_(folder), overlay_(overlay), boards_(std::move(boards)) {
    for (const Board& board : boards_) {
        const std::string_view id = config.text("leaderboards", board.mode_key).value_or("");
        if (!can_be_stored(id)) {
            log_line("the board id for " + std::string(board.mode_key) +
                     " in services.ini cannot be stored; using that key instead");
        } else if (!id.empty()) {
            // An id that is not set stays out of the map, and section_of then falls back on the
            // mode key. The map's keys are views, so the text of the mode keys must outlive this
            // object.
            ids_.emplace(board.mode_key, id);
        }
    }
    signed_in_ = load().value_or(Document{}).number("player", "signed_in") == 1;
}

void LocalLeaderboard::sign_in() {
    // Set before the file is touched, so the sign-in holds for this run even if it cannot be
    // saved.
    signed_in_ = true;
    if (auto file = load()) {
        file->set_number("player", "signed_in", 1);
        folder_.write(file_name, format_ini(*file));
    }
    overlay_.show(card_saying(Message::signed_in));
}

bool LocalLeaderboard::post(std::string_view mode_key, double score) {
    auto file = load();
    if (!signed_in_ || !file) return false;

    const std::string section = section_of(mode_key);
    std::vector<double> scores = scores_in(*file, section);
    // A score that is already there counts as accepted without a write, so posting it again adds
    // no second entry.
    if (std::ranges::find(scores, score) != scores.end()) return true;

    scores.push_back(score);
    std::ranges::sort(scores, std::greater{});
    // Once 100 scores are kept, a new one below them all sorts to place 101 and is left out, yet
    // the post still succeeds if the write does.
    for (std::size_t i = 0; i < std::min(scores.size(), ranks_kept); ++i) {
        file->set_number(section, rank_key(i), scores[i]);
    }
    return folder_.write(file_name, format_ini(*file));
}

void LocalLeaderboard::show_boards() {
    constexpr Color amber{240, 180, 41};
    constexpr Color grey{139, 151, 161};
    const Document file = load().value_or(Document{});

    DrawList picture{{}, {DrawSprite{leaderboard_panel, 0, screen_box, screen_box}}};
    double y = 170;
    for (const Board& board : boards_) {
        const std::vector<double> scores = scores_in(file, section_of(board.mode_key));
        // The largest is looked for, not the first taken, since the file may list them in any
        // order.
        const std::string best =
            scores.empty() ? "No score yet" : "$ " + group_thousands(std::ranges::max(scores));
        picture.commands.emplace_back(DrawText{std::string(board.title), {44, y}, {&board_font}});
        picture.commands.emplace_back(
            DrawText{best, {436, y}, {&board_font, scores.empty() ? grey : amber, HAlign::right}});
        y += 58;
    }
    overlay_.show(std::move(picture));
}

std::optional<Document> LocalLeaderboard::load() const {
    const std::optional<std::string> text = folder_.read(file_name);
    if (!text) return std::nullopt;
    return parse_ini(*text);
}

std::string LocalLeaderboard::section_of(std::string_view mode_key) const {
    const auto id = ids_.find(mode_key);
    return section_named(id == ids_.end() ? mode_key : id->second);
}

}  // namespace hotcargo::host
