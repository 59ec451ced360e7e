#pragma once

#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock {

/// A socket that shows its item going in: frame 1 empty, then a reveal, and its last frame filled.
class SocketAnimation : public Content {
public:
    /// Plays, with the item's clip in the strip out of sight meanwhile.
    void fill(int item, Callback onFilled);

private:
    void onFrame(int frame) override;

    int item_ = 0;
    Callback onFilled_;
};

/// Sockets `s1`, `s2`, … that are filled one at a time, by a tap on one area over them all. A socket is a
/// SocketAnimation, or a plain clip that is filled on its last frame.
///
/// The selected item goes into the first empty socket that takes it, and is used up when none is left for it.
/// A stacked item gives one part to each.
struct SocketSet {
    struct Socket {
        int item = 0;
        Flag filled;
    };

    std::vector<Socket> sockets;
    Condition needs;
    Flag allFilled;  ///< May be left out: the sockets' own flags say as much.
    Action onFull;
    std::string area = "mc";
    std::string stem = "s";

    bool done(const Level& level) const { return level.isSet(allFilled); }
    void arm(Content& content) const;

    void fill(Content& content) const;
    /// If every socket is filled, records that and gives true.
    bool checks(Content& content) const;
};

/// Sockets that all take the same item, one for each flag.
std::vector<SocketSet::Socket> socketsFor(int item, std::initializer_list<Flag> filled);

}  // namespace sevenlock
