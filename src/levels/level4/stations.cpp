/*
 * Binds Level 4's rooms and close-ups, and builds small actions for their steps. A station's steps
 * are bound twice, for the close-up and for its deaf mirror, so both follow the same flags. The
 * action builders own copies of their arguments, because an action runs after its builder has
 * returned.
 */
#include "levels/level4/stations.h"

namespace sevenlock::level4 {
namespace {

class StationMirror : public Content {
public:
    explicit StationMirror(Config steps) : Content(std::move(steps)) { setInputEnabled(false); }
};

}  // namespace

void bindTowerRoom(Library& library, const std::string& room, HotspotContainer::Gate gate) {
    bindRoom(library, room, {.shrunk = {.scale = 0, .alpha = 0.2}, .gate = gate});
}

void bindStation(Library& library, const std::string& name, const Content::Config& steps) {
    bindStation(library, name, steps, {});
}

void bindStation(Library& library, const std::string& name, const Content::Config& steps,
                 const Content::Config& roomOnly) {
    library.bind<Content>(name, steps);
    Content::Config look = steps;
    // These go into the copy alone, after the shared steps, so the close-up bound above never gets
    // them.
    for (const Step& step : roomOnly) look.push_back(step);
    library.bind<StationMirror>(name + "_mirror", look);
}

void rewind(Content& content) {
    content.gotoAndStop(1);
}

void shutGate(Content& content) {
    content.level().closeInputGate();
}

Action leaveFor(std::string room) {
    return [room = std::move(room)](Content& content) { content.level().goToRoom(room); };
}

Action mayLeaveFor(std::string room, Flag until) {
    return [room = std::move(room), until](Content& content) {
        // The flag is read at each run, so the clip stops announcing the room once it is set.
        if (content.level().isSet(until)) {
            content.leadsNowhere();
        } else {
            content.leadsTo(content.level(), room);
        }
    };
}

Action playSibling(std::string name) {
    return [name = std::move(name)](Content& content) { content.parent()->child(name).gotoAndPlay(2); };
}

}  // namespace sevenlock::level4
