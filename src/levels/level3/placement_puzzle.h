#pragma once

#include "levels/patterns/condition.h"
#include "levels/patterns/content.h"

namespace sevenlock::level3 {

/// Four pieces `m<k>`, each dragged along its own track onto its field `f<k>`, where it drops into its socket
/// `s<k>`. Only the order matters. A piece that is let go early, or meets its barrier `c<k>`, springs back.
struct PlacementPuzzle {
    std::vector<int> answer;
    Condition needs;
    Flag solved;
    Action onSolve;

    bool done(const Level& level) const { return level.isSet(solved); }
    void arm(Content& content);

    void pickUpPiece(Content& content, Clip& piece);  ///< A piece was pressed.
    void dragPiece(Content& content);                 ///< The pointer moved with a piece held.
    void dropPiece(Content& content);                 ///< Sends the held piece back to its start.
    void place(Content& content, Clip& piece);

    Handle<> heldPiece;  ///< The piece that is held.
    Point start;         ///< Where it stood.
    std::vector<int> placed;
};

}  // namespace sevenlock::level3
