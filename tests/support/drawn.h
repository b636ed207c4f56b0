// A draw list as lines of text, so that a test can write out what it expects to see.
#pragma once

#include <ostream>
#include <string>

#include "platform/draw_list.h"
#include "support/device.h"

namespace hotcargo {

inline std::ostream& operator<<(std::ostream& out, Point point) {
    return out << point.x << ',' << point.y;
}

namespace test {

// One line for each command whose place is in view, in order. Places are on the sheet; a sprite's
// is its origin. What is usual goes unsaid: frame 0, the whole picture, full opacity, no outline,
// no wrapping, vertically centred.
//
//   ak:1 100,215
//   top_bar:1 0,0 part 0,0..240,110 alpha 0.8
//   fill 0,0..480,720 rgb 0,0,0 alpha 0.8
//   frame 53,148..187,282 rgb 190,244,26
//   'Page 1' 240,526 main_font centre rgb 255,255,255 outlined
//   'You got mugged.' 240,305 notice_font centre bottom rgb 255,255,255 wrap 374
Lines drawn(const DrawList& list);

}  // namespace test
}  // namespace hotcargo
