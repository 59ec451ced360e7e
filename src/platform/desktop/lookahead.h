#pragma once

#include <cstddef>
#include <map>
#include <memory_resource>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/clip.h"
#include "platform/desktop/picture_cache.h"

namespace sevenlock {

/// Finds the pictures that the clips under a root may show after a drawing, likeliest first: what each
/// timeline holds one change away, then two, and so on, and within a clip that may appear, its own later
/// frames one change further for each. That finds a room's neighbours, its close-ups and what they reveal
/// without knowing what a room is. It keeps what it learns of each symbol, as symbols never change, and what
/// each placed clip last showed, as the code sets many frames by the state of the game: a tile, a lamp, a
/// room's look. The art must outlive it.
class Lookahead {
public:
    /// Each picture once, with the fewest steps that lead to it.
    std::vector<Likely> likelyPictures(Clip& root, const Drawing& drawing);

private:
    /// A placement that a timeline governs, itself or through groups, and the frames on which it stands.
    struct Governed {
        const Placement* placement;
        int first;
        int last;
    };
    /// A picture that a clip may show, and how many changes of its timelines lie before it.
    struct Shown {
        const Picture* picture;
        int away;
    };
    struct Learnt {
        int frames = 1;
        std::vector<Governed> governed;
        std::vector<int> changes;  ///< The frames on which something new comes, in order.
        std::vector<Shown> shown;  ///< Each picture once.
        double largestArea = 0;    ///< Of the pictures shown.
        /// The timelines within, at any depth, each once with the fewest steps to it.
        std::vector<std::pair<const Symbol*, int>> inner;
    };
    class Candidates;
    /// Where a timeline stands, which decides how far its other frames lie.
    struct Bearings {
        int current;
        bool playing;
        bool inSight = true;
        std::pair<int, int> run{0, 0};  ///< Of rooms, if it has them.
        int stepsAcrossRun = 0;
        bool hosts = false;  ///< It is the shell around a level.
        bool page = false;   ///< It is a dialog of that shell.
        bool led = false;    ///< A press in sight leads to one of its frames.
        /// What it drew when last in sight, if it is hidden now.
        const std::vector<const Picture*>* drewBeforeHiding = nullptr;
    };
    /// Within a list: all that a list holds while it is made comes from a scratch buffer kept for the next.
    using PictureSet = std::pmr::unordered_set<const Picture*>;

    const Learnt& learn(const Symbol& symbol);
    /// What a clip of the symbol may show, in steps from a frame on which it comes.
    std::vector<Shown> picturesFrom(const Symbol& symbol, const Learnt& learnt, int frame);
    const std::vector<Shown>& shownFrom(const Symbol& symbol, int frame);
    /// As `Clip::arrivalFrame`, asked once a list: the game stands still while it is made.
    int arrivalFrame(const Clip& where, const Symbol& symbol);
    static bool isSetOfStates(const Learnt& learnt);
    static bool isLamp(const Learnt& learnt);
    static std::pair<int, int> runAround(const Clip& clip, const Learnt& learnt);
    Bearings bearingsOf(const Clip& clip, const Learnt& learnt, double shownArea);
    static int distanceTo(const Bearings& bearings, const Learnt& learnt, const Governed& governed);
    double shownAreaOf(const Clip& clip, const PictureSet& drawn);
    void remember(Clip& root, const PictureSet& drawn);
    /// Calls `visit(picture, away)` for what a clip of a placement inside `where` may show, and for what it
    /// last showed.
    template <class Visit>
    void forEachShown(const Placement& placement, const Clip& where, const Visit& visit);
    void addLead(const Clip& clip, Candidates& candidates);
    void addTimeline(const Clip& clip, const PictureSet& drawn, Candidates& candidates);

    std::unordered_map<const Symbol*, Learnt> learnt_;
    std::map<std::pair<const Symbol*, int>, std::vector<Shown>> shownFrom_;  ///< Of frames but the first.
    /// Where a symbol's clips would come, as the last list that asked found.
    struct Arrival {
        std::size_t list = 0;
        int frame = 0;
    };
    std::unordered_map<const Symbol*, Arrival> arrivals_;
    std::size_t lists_ = 0;  ///< Made so far.
    std::unordered_set<const Clip*> showingRooms_;
    std::unordered_set<const Clip*> hosts_;
    std::unordered_set<const Symbol*> led_;
    std::unordered_set<const Clip*> drawing_;  ///< Of the clips that draw, themselves or within.
    /// What the clips of a placement drew, they and all inside them, when last on the stage.
    std::unordered_map<const Placement*, std::vector<const Picture*>> lastShown_;
    const Symbol* typingBoard_ = nullptr;  ///< The stage's, which never changes.
    std::vector<std::byte> scratch_;
};

}  // namespace sevenlock
