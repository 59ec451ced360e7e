#pragma once

#include <array>

#include "levels/patterns/content.h"

namespace sevenlock::level6 {

/// Two blocks `b1`, `b2` that slide together while one of the buttons `r1` to `r4` is held, until the walls
/// `box` or the other block stop them. A block whose centre reaches a free goal, `c1` or `c2`, stays there.
/// The field is the art's: the blocks feel their way with the sensors `s1` to `s4` on their sides.
class SlidingBlockPuzzle {
public:
    SlidingBlockPuzzle(Flag solved, Action onSolved) : solved_(solved), onSolved_(std::move(onSolved)) {}

    bool done(const Level& level) const { return level.isSet(solved_); }
    void arm(Content& content);

private:
    struct Block {
        Handle<> clip;
        Point before;          ///< Where it stood when this tick began.
        Clip* goal = nullptr;  ///< The one that it rests on. Only compared, never followed.
    };

    void pressButton(int button);  ///< A button was pressed.
    void releaseButton();          ///< It was let go.
    void moves();                  ///< One step.
    void keepApart();
    void dock(Block& block);
    void checkBlocks();  ///< Solves the puzzle if both blocks rest.
    bool blocksHere() const { return blocks_[0].clip && blocks_[1].clip; }

    Flag solved_;
    Action onSolved_;  ///< A second after the solve.
    Content* content_ = nullptr;
    std::array<Block, 2> blocks_;
    int rr = 1;  ///< The number of the button held.
};

}  // namespace sevenlock::level6
