#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/clip.h"
#include "platform/desktop/picture_cache.h"

namespace sevenlock {

/// Finds the pictures that the clips under a root may show after a drawing, likeliest first, by the fewest
/// taps: the views that the clips' ways lead to from what is on the stage, breadth first, and of a timeline
/// that declares no ways its own other frames, a change a tap. What a running timeline comes to next goes
/// before all that waits for the player. It keeps what it learns of each symbol, as symbols never change,
/// and what each clip that the art placed last showed, as the code sets many frames by the state of the
/// game, for as long as the clip that code added around it stays. The art must outlive it.
class Lookahead {
public:
    /// Each picture once, with the fewest steps that lead to it: first the drawing's, in its order.
    std::vector<Likely> likelyPictures(Clip& root, const Drawing& drawing);

private:
    /// A placement that a timeline governs, itself or through groups, and the frames on which it stands.
    struct Governed {
        const Placement* placement;
        int first;
        int last;

        bool standsOn(int frame) const { return frame >= first && frame <= last; }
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
        /// What a clip shows from a frame on which it comes: the first, and others once asked for.
        std::deque<std::pair<int, std::vector<Shown>>> shownFrom;
        /// The timelines within, at any depth, each once with the fewest steps to it.
        std::vector<std::pair<const Symbol*, int>> inner;
        bool setOfStates = false;
        /// Where a clip of it would come, as the list numbered `arrivalList` found.
        std::size_t arrivalList = 0;
        int arrival = 0;
        /// Within the list numbered `list`: whether a way leads to it, the ways from its frames, and its
        /// frames that are reached.
        std::size_t list = 0;
        bool ledTo = false;
        std::vector<std::size_t> waysOut;
        std::vector<int> reached;
    };
    /// A clip of the tree, as the list found it: parents come before their children.
    struct Visited {
        Clip* clip;
        Learnt* learnt;        ///< Of its symbol, if it has a timeline.
        std::size_t parent;    ///< In the list of them; its own place for the root.
        std::size_t drewFrom;  ///< In `drawn_`: what it drew itself, up to the next clip's.
        double shownArea = 0;  ///< Of the largest drawn picture that its frame places.
        int depth = 0;
        bool inSight = true;    ///< It and all around it are visible.
        bool waysFrom = false;  ///< It declares ways from its frames.
    };
    /// A view that some taps bring, and the clip whose ways lead there, whose classes tell where what the
    /// view places comes.
    struct Reached {
        Learnt* learnt;  ///< Of its timeline.
        int frame;
        int taps;
        const Clip* where;
    };
    /// A way from a frame of a timeline.
    struct WayFrom {
        Clip::Way way;
        const Clip* where;
    };
    /// What the clips of a placement drew when last on the stage, while the clip that code added around
    /// them, which made them, is there.
    struct Seen {
        Handle<> maker;
        std::vector<const Picture*> pictures;
    };
    /// A picture that may come, with the nearest rank that any timeline gives it: lowest first, its steps,
    /// then how little of the stage its timeline shows, then when it was named.
    struct Candidate {
        std::uint64_t rank;
        const Picture* picture;
    };
    /// Of a picture's file, within the current list.
    struct Slot {
        std::size_t list = 0;
        std::size_t candidate = 0;  ///< Its place among the candidates.
        bool drawn = false;
    };

    Learnt& learn(const Symbol& symbol);
    const std::vector<Shown>& shownFrom(const Symbol& symbol, int frame);
    /// As `Clip::arrivalFrame`, asked once a list: the game stands still while it is made.
    int arrivalFrame(const Clip& where, const Symbol& symbol);
    static bool isSetOfStates(const Learnt& learnt);
    void visit(Clip& root);
    /// What a clip draws itself, and the largest of what its frame places.
    void noteDrawn(Visited& visited);
    void remember();
    void forget();
    template <class Visit>
    void forEachShown(const Placement& placement, const Clip& where, const Visit& visit);
    static int distanceTo(const Visited& visited, const Governed& governed);
    void addTimeline(Visited& visited);
    void addView(const Reached& reached);
    void followWays();
    /// Its marks within the current list.
    Learnt& marked(Learnt& learnt) const;
    void reach(Learnt& learnt, int frame, int taps, const Clip& where);
    void add(const Picture* picture, int steps, double shownArea);
    Slot& slotOf(const Picture& picture);
    bool drawnNow(const Picture& picture) { return slotOf(picture).list == lists_ && slotOf(picture).drawn; }

    std::unordered_map<const Symbol*, Learnt> learnt_;
    std::unordered_map<const Placement*, Seen> seen_;
    std::vector<Slot> slots_;  ///< By the number of a picture's file.
    std::vector<Visited> clips_;
    std::vector<const Picture*> drawn_;
    std::vector<WayFrom> ways_;
    std::vector<Reached> pressed_;
    std::vector<Reached> reached_;
    std::vector<Candidate> candidates_;
    std::size_t lists_ = 0;  ///< Made so far.
    std::size_t named_ = 0;
    const Symbol* typingBoard_ = nullptr;  ///< The stage's, which never changes.
};

}  // namespace sevenlock
