/*
 * Adds each event as a line with its UTC time, by reading the whole log, appending to it and
 * writing it all back.
 */
#include "host/services/analytics_log.h"

#include <ctime>
#include <string>

namespace hotcargo::host {
namespace {

constexpr std::string_view file_name = "analytics.log";

// Beyond this, some thousands of events, the oldest lines make room.
constexpr std::size_t most_bytes = std::size_t{256} << 10U;

std::string utc_now() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::string text(32, '\0');
    text.resize(std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc));
    return text;
}

}  // namespace

void AnalyticsLog::send(std::string_view event) {
    std::optional<std::string> log = folder_.read(file_name);
    // A failed read must not pass for an empty log, or the write below would replace the old
    // lines.
    if (!log) return;

    log->append(utc_now()).append(" = ").append(event) += '\n';
    // Cuts after the first line end at or past the excess, so that no partial line remains: at
    // 262150 bytes, 6 over the limit, the search starts at position 6.
    if (log->size() > most_bytes) log->erase(0, log->find('\n', log->size() - most_bytes) + 1);
    folder_.write(file_name, *log);
}

}  // namespace hotcargo::host
