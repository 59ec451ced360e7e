/*
 * Moves the pieces over a fixed board and tells when they are all home. A push looks up the
 * neighbour of each piece in the table, updates the pieces at once and returns the moves made, so
 * that a caller can animate them afterwards. The value 0 stands both for a wall and for a place
 * off the board.
 */
#include "levels/level4/maze.h"

#include <algorithm>

namespace sevenlock::level4 {
namespace {

// Must equal the length of a table row, since places are split into row and column by it.
constexpr int columns = 12;

// 0 is wall. Cells 11, 15 and 26 are walled in too. The empty comments keep one row of the board a line.
constexpr std::array board{
    1,  2,  0,  3,  4,  5, 6,  7,  0,  8,  9,  42,  //
    10, 0,  0,  12, 0,  0, 0,  13, 0,  0,  14, 0,   //
    16, 0,  17, 18, 19, 0, 0,  20, 21, 0,  22, 0,   //
    23, 24, 0,  25, 0,  0, 0,  0,  27, 28, 29, 30,  //
    31, 32, 33, 34, 35, 0, 36, 37, 38, 39, 0,  0,   //
    40, 0,  0,  0,  0,  0, 0,  0,  41, 0,  0,  0,
};

// Finds the cell's place in the table, then steps one column or row. Cell 28 is at place 45, row 3
// and column 9 from zero: right gives 29, down gives 39, and up gives 0, a wall.
int neighbour(int cell, Maze::Direction direction) {
    using enum Maze::Direction;
    const auto place = static_cast<int>(std::ranges::find(board, cell) - board.begin());
    const int column = place % columns + (direction == right ? 1 : 0) - (direction == left ? 1 : 0);
    const int row = place / columns + (direction == down ? 1 : 0) - (direction == up ? 1 : 0);
    const bool inside = column >= 0 && column < columns && row >= 0 && row < std::ssize(board) / columns;
    return inside ? board.at(row * columns + column) : 0;
}

}  // namespace

std::vector<Maze::Move> Maze::push(Direction direction) {
    // Testing against the cells held before the push makes the result independent of the order of
    // the pieces.
    const auto before = pieces_;
    std::vector<Move> moves;
    for (Piece& piece : pieces_) {
        const int next = neighbour(piece.cell, direction);
        if (next == 0 || std::ranges::count(before, next, &Piece::cell) > 0) continue;
        moves.push_back({piece.look, piece.cell, next});
        piece.cell = next;
    }
    return moves;
}

// Each piece has its own goal, so the right cells held by the wrong pieces do not count.
bool Maze::solved() const {
    return std::ranges::all_of(pieces_, [](const Piece& piece) { return piece.cell == piece.goal; });
}

}  // namespace sevenlock::level4
