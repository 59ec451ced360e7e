#pragma once

#include <array>
#include <cstdint>

namespace sevenlock::level2 {

/// Nine tiles on three rows of three places. Upright, a tile has its first colour on its top and bottom edges
/// and its second on its sides. Tiles and places count from 0, row by row.
class ColourBoard {
public:
    static constexpr int size = 9;

    ColourBoard();

    /// Neighbours that stand the same way and whose touching edges match.
    bool canSwap(int tile, int other) const;
    void swap(int tile, int other);
    void turn(int tile) { tiles_[tile].turned = !tiles_[tile].turned; }
    /// All upright, each row of one second colour and each column of one first.
    bool solved() const;

private:
    enum class Colour : std::uint8_t { skyblue, red, yellow, green, blue, pink };
    struct Tile {
        Colour first;
        Colour second;
        int place;
        bool turned = false;

        int row() const { return place / 3; }
        int column() const { return place % 3; }
    };

    std::array<Tile, size> tiles_;
};

}  // namespace sevenlock::level2
