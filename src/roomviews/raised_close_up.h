#pragma once

#include "engine/state_record.h"
#include "platform/clip.h"

namespace sevenlock {

/// The close-up that a room has open, as both kinds of room container keep it. The record names it in
/// `TopCount`, so that Continue reopens it, and its `HitClip` keeps every other hotspot shut while one is
/// open or on its way. The clip lies above the rest of the room meanwhile and goes back to its own depth as
/// it closes.
class RaisedCloseUp {
public:
    /// Brings a close-up clip to the top of its room and shuts the others out. The depth that it goes back to
    /// is the one it had before the first raise, however often it is raised again while open.
    void raise(StateRecord& record, Clip& closeUp);
    /// Puts the clip back at its depth, if it is still there, and notes that no close-up is open.
    void lower(StateRecord& record);

    Clip* get() const { return clip_.get(); }
    Clip* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Handle<> clip_;
    int depth_ = 0;
};

}  // namespace sevenlock
