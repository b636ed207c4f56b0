// The platform made real, and the loop that runs a program on it.
#pragma once

#include <array>
#include <vector>

#include "host/command_line.h"
#include "host/sdl/assets.h"
#include "host/sdl/event_reader.h"
#include "host/sdl/mixer_audio.h"
#include "host/sdl/painter.h"
#include "host/sdl/rumble_haptics.h"
#include "host/sdl/window.h"
#include "host/seeded_random.h"
#include "host/services/analytics_log.h"
#include "host/services/local_leaderboard.h"
#include "host/services/overlay.h"
#include "host/services/picture_ads.h"
#include "host/services/web_links.h"
#include "host/storage/folder.h"
#include "host/storage/folder_lock.h"
#include "host/storage/save_files.h"
#include "host/storage/settings_files.h"
#include "platform/program.h"

namespace hotcargo::host {

// What the program will ask for.
struct Manifest {
    std::vector<Sprite> sprites;
    std::vector<Sound> sounds;
    std::vector<Board> boards;
};

class Host {
public:
    // Throws std::runtime_error without its assets, a display or a data folder to itself.
    Host(const CommandLine& options, const Manifest& manifest);

    Platform platform();

    // Until the program quits or the window is closed.
    void run(Program& program);

private:
    void read_events();
    void paint_if_changed(const DrawList& game);

    Assets assets_;
    DiskFolder folder_;
    FolderLock lock_;  // before the window, so that a second start opens none

    Window window_;
    EventReader events_;
    Painter painter_;
    MixerAudio audio_;
    RumbleHaptics haptics_;
    SeededRandom random_;

    SettingsFiles settings_;
    SaveFiles saves_;

    Document services_;
    Overlay overlay_;
    LocalLeaderboard leaderboard_;
    PictureAds ads_;
    AnalyticsLog analytics_;
    WebLinks links_;

    std::array<DrawList, 2> painted_;  // the game, and what a service lays over it
};

}  // namespace hotcargo::host
