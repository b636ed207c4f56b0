// The colours and the fonts of the game's texts, by role.
#pragma once

#include "platform/draw_list.h"

namespace hotcargo {

inline constexpr Color red{227, 26, 26};      // debt; worse for the player
inline constexpr Color green{52, 132, 54};    // cash; better for the player
inline constexpr Color blue{69, 52, 234};     // money lent out
inline constexpr Color yellow{190, 244, 26};  // the bank; the tutorial's highlights
inline constexpr Color silver{192, 192, 192};
inline constexpr Color label_grey{91, 91, 91};
inline constexpr Color pure_yellow{255, 255, 0};
inline constexpr Color pure_blue{0, 0, 255};

inline constexpr Color tierblue{0, 52, 204};
inline constexpr Color tiergreen{31, 167, 0};
inline constexpr Color tierpurple{188, 0, 229};
inline constexpr Color tierorange{248, 99, 10};

// The opacity of the black layer under every dialog.
inline constexpr double behind_things_alpha = 0.8;

inline constexpr Font main_font{"main_font", 24, 28};
inline constexpr Font top_bar_font{"top_bar_font", 20, 24};
inline constexpr Font top_bar_large_font{"top_bar_large_font", 18, 22};  // for large amounts
inline constexpr Font rate_font{"rate_font", 16, 19};
inline constexpr Font row_label_font{"row_label_font", 16, 19};
inline constexpr Font row_value_font{"row_value_font", 21, 25};
inline constexpr Font small_price_font{"small_price_font", 17, 20};
inline constexpr Font garage_cost_font{"garage_cost_font", 21, 25};
inline constexpr Font dialog_title_font{"dialog_title_font", 21, 25};
inline constexpr Font notice_font{"notice_font", 15, 17};
inline constexpr Font high_score_font{"high_score_font", 28, 33};
inline constexpr Font panel_price_font{"panel_price_font", 36, 42};
inline constexpr Font tier_caption_font{"tier_caption_font", 40, 46};
inline constexpr Font large_caption_font{"large_caption_font", 36, 44};

}  // namespace hotcargo
