/*
 * Lifts a clip to the top of its room and later hands back its saved depth, keeping the record in
 * step.
 */
#include "roomviews/raised_close_up.h"

#include <utility>

namespace sevenlock {

void RaisedCloseUp::raise(StateRecord& record, Clip& closeUp) {
    record.HitClip = true;
    if (clip_.get() != &closeUp) {
        clip_ = closeUp;
        depth_ = closeUp.depth();
    }
    closeUp.raise();
}

void RaisedCloseUp::lower(StateRecord& record) {
    // The exchange empties the handle first, so a second call moves nothing.
    if (const Handle<> closed = std::exchange(clip_, {})) closed->setDepth(depth_);
    record.clearCloseUp();
}

}  // namespace sevenlock
