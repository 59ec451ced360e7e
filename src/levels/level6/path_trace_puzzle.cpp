#include "levels/level6/path_trace_puzzle.h"

#include <cmath>

namespace sevenlock::level6 {
namespace {

constexpr int unlit = 1;
constexpr int lit = 2;
constexpr double stride = 8;  ///< Well below the tracer's size, so that it jumps over nothing.

}  // namespace

void PathTracePuzzle::arm(Content& content) {
    content_ = &content;
    for (Clip* cell : cells()) content.onPress(*cell, [this] { beginStroke(); });
}

void PathTracePuzzle::beginStroke() {
    // The last stroke may have lost its release to the app's going to the background.
    endStroke();
    Clip& tracer = content_->child("mc");
    tracer.moveTo(content_->pointer());
    tracer.show();
    touchCells(tracer, cells());
    content_->onStage(Event::move, [this] { moves(); });
    content_->onStage(Event::release, [this] {
        moves();
        if (!done(content_->level())) endStroke();
    });
}

void PathTracePuzzle::endStroke() {
    content_->unhookStage();
    content_->child("mc").hide();
    cts = 0;
    for (Clip* cell : cells()) cell->gotoAndStop(unlit);
}

/// A quick finger reports few places, so the tracer walks the line between them.
void PathTracePuzzle::moves() {
    Clip& tracer = content_->child("mc");
    const Point from = tracer.position();
    const Point way = content_->pointer() - from;
    const int strides = static_cast<int>(std::ceil(std::hypot(way.x, way.y) / stride));
    const std::vector<Clip*> all = cells();
    for (int k = 1; k <= strides; ++k) {
        tracer.moveTo(from + way * (static_cast<double>(k) / strides));
        touchCells(tracer, all);
    }
    if (all.empty() || cts < all.size()) return;

    content_->level().set(solved_);
    content_->unhookStage();
    content_->advanceAfterGated(500ms);
}

void PathTracePuzzle::touchCells(const Clip& tracer, const std::vector<Clip*>& cells) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (cells[k]->currentFrame() == lit || !tracer.pixelsOverlap(*cells[k])) continue;
        cells[k]->gotoAndStop(lit);
        if (k == cts) ++cts;
    }
}

}  // namespace sevenlock::level6
