// The notice of an arrival's events, and the colours in which it marks the weapons that they touch.
#pragma once

#include "runtime/canvas.h"
#include "shared/controller.h"

namespace hotcargo::city_draw {

// Also marks the weapons' rows, which keep those colours for the rest of the visit.
void random_events(Canvas& canvas, Controller& ctrl, Point view);

}  // namespace hotcargo::city_draw
