// Runs the tutorial: any tap turns the page, and the last page or the back key leads to the title.
#pragma once

#include <vector>

#include "front_end/tutorial_page.h"
#include "runtime/screen_object.h"
#include "shared/game.h"

namespace hotcargo::front_end {

class TutorialCtrl final : public ScreenObject {
public:
    explicit TutorialCtrl(Game& game) : game_(game) {}

    void on_create() override;
    void on_global_release(Point at) override;
    void on_step(const FrameInput& input) override;
    void on_draw(Canvas& canvas) override;

private:
    std::size_t maxtut() const { return pages_.size(); }

    Game& game_;
    std::vector<TutorialPage> pages_;
    std::size_t tutpage_ = 1;
};

}  // namespace hotcargo::front_end
