// Loads picture files at just the size at which they will be painted.
#pragma once

#include <filesystem>
#include <optional>

#include "host/sdl/handles.h"
#include "platform/geometry.h"

namespace hotcargo::host {

// It has an alpha channel only if the file needs one. Throws std::runtime_error on failure.
Surface load_picture(const std::filesystem::path& file, int width, int height);

// Nothing when the file is no picture.
std::optional<Size> measure_picture(const std::filesystem::path& file);

}  // namespace hotcargo::host
