#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sevenlock::level4 {

/// Five pieces in a maze of 42 cells, numbered from 1. Every push moves all the pieces that can move.
class Maze {
public:
    enum class Direction : std::uint8_t { left, up, right, down };
    struct Piece {
        int look;  ///< The frame of a cell that shows it.
        int cell;
        int goal;
    };
    struct Move {
        int look;
        int from;
        int to;
    };

    /// A piece moves one cell if that cell was free before the push: it does not follow one that is leaving.
    std::vector<Move> push(Direction direction);
    bool solved() const;
    const std::array<Piece, 5>& pieces() const { return pieces_; }

private:
    std::array<Piece, 5> pieces_{{{1, 28, 2}, {2, 18, 42}, {3, 23, 30}, {4, 39, 35}, {6, 36, 19}}};
};

}  // namespace sevenlock::level4
