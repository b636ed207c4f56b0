// The three controls that every weapon, vehicle and finance dialog has.
#pragma once

#include "city_input/hit_boxes.h"
#include "rules/cancel.h"
#include "shared/game.h"

namespace hotcargo::city_input {

// Whether the press, given on the dialog's own row, met one of them. A vehicle confirmation
// shows no slider and its price takes no notice of one, but the box answers all the same.
template <class Commit>
bool dialog_press(Game& game, Point at, Commit commit) {
    if (slider_box.contains(at)) {
        game.ctrl.movebuyslider = true;
    } else if (cancel_box.contains(at)) {
        rules::cancel(game.ctrl);
    } else if (confirm_box.contains(at)) {
        commit(game);
    } else {
        return false;
    }
    return true;
}

}  // namespace hotcargo::city_input
