#pragma once

#include "levels/patterns/content.h"

namespace sevenlock::level6 {

/// Cells `arr.m1`, `arr.m2`, … that one stroke must light in their order. The tracer `mc` lights whatever it
/// touches, so a cell that is touched out of turn spoils the stroke.
class PathTracePuzzle {
public:
    explicit PathTracePuzzle(Flag solved) : solved_(solved) {}

    bool done(const Level& level) const { return level.isSet(solved_); }
    void arm(Content& content);

private:
    void beginStroke();  ///< A stroke begins.
    void endStroke();    ///< It ends.
    void moves();        ///< It goes on to the pointer.
    void touchCells(const Clip& tracer, const std::vector<Clip*>& cells);
    /// Found afresh at each use, since the stroke's listeners outlast any one frame.
    std::vector<Clip*> cells() const { return content_->child("arr").series("m"); }

    Flag solved_;
    Content* content_ = nullptr;
    std::size_t cts = 0;  ///< The cells of this stroke that were lit in turn.
};

}  // namespace sevenlock::level6
