// A leaderboard that lives in the data folder.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/overlay.h"
#include "host/storage/folder.h"
#include "platform/platform.h"

namespace hotcargo::host {

inline constexpr Sprite leaderboard_panel{"services", "leaderboard_panel", screen_size,
                                          Origin::top_left};

struct Board {
    std::string_view mode_key;
    std::string_view title;
};

// Signed out until the first sign-in, which is remembered. Each board keeps its scores, best first.
class LocalLeaderboard final : public Leaderboard {
public:
    LocalLeaderboard(Folder& folder, Overlay& overlay, const Document& config,
                     std::vector<Board> boards);

    bool signed_in() override { return signed_in_; }
    void sign_in() override;
    // Accepted once it is safely on disk.
    bool post(std::string_view mode_key, double score) override;
    void show_boards() override;

private:
    std::optional<Document> load() const;
    std::string section_of(std::string_view mode_key) const;

    Folder& folder_;
    Overlay& overlay_;
    std::vector<Board> boards_;
    std::map<std::string_view, std::string> ids_;  // those set in services.ini, by mode key
    bool signed_in_ = false;
};

}  // namespace hotcargo::host
