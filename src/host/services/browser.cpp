#include "host/services/browser.h"

#include <array>
#include <chrono>
#include <future>
#include <thread>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hotcargo::host {

// Not SDL_OpenURL, which reports success even where there is no browser.
bool open_in_browser(std::string address) {
    std::string opener = "xdg-open";
    const std::array<char*, 3> args{opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, args.data(), environ) != 0) {
        return false;
    }

    // The opener fails at once if it is going to, and otherwise may last as long as the browser.
    std::packaged_task<bool()> wait_for_opener([child] {
        int status = 0;
        ::waitpid(child, &status, 0);
        return status == 0;
    });
    std::future<bool> opened = wait_for_opener.get_future();
    std::thread(std::move(wait_for_opener)).detach();
    return opened.wait_for(std::chrono::seconds(1)) == std::future_status::timeout || opened.get();
}

}  // namespace hotcargo::host
