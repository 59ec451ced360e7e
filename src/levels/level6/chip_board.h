#pragma once

#include "levels/level6/state.h"
#include "levels/patterns/content.h"

namespace sevenlock::level6 {

struct Chip {
    Flag taken;
    Flag fed;
    int socket;  ///< Where it belongs.
};

/// In the order of their items.
extern const std::array<Chip, 8> chips;

/// The computer's board. A chip goes from the strip into the feeder `ff`, where taps turn it, and is dragged
/// between the feeder and the sockets `m1` to `m9`. The record holds the layout, and the clips only show it.
class ChipBoard {
public:
    bool done(const Level& level) const { return level.isSet(&Vars::chip_complete); }
    void arm(Content& content);

private:
    static constexpr int feeder = 0;

    ChipSeat& seat(int number) const;
    Clip& clipOf(int number) const;
    bool isEmpty(int number) const { return seat(number).chip == ChipSeat::empty; }

    void feedSelectedChip();    ///< The empty feeder takes the selected chip.
    void turnFedChip();         ///< The feeder turns its chip.
    void liftChip(int number);  ///< A seat was pressed: its chip is lifted.
    void dragChip();            ///< The lifted chip follows the pointer.
    void dropChip();            ///< It is dropped.
    std::optional<int> freeSeatUnder(int lifted) const;
    void moveChip(int from, int to);
    void reset() const;  ///< Shows the record's layout.
    void checkBoard();   ///< Finishes the board if every chip is upright in its socket.

    struct Lift {
        int seat;
        Point home;
        int depth;
    };

    Content* content_ = nullptr;
    std::optional<Lift> lift_;
};

/// The board's chips as the cockpit shows them while its close-up is shut: the feeder `p0` and the sockets
/// `p1` to `p9`, laid out as the record has them. The finished board draws its chips itself.
class BoardMirror : public LevelClip {
private:
    void onFrame(int frame) override;
};

}  // namespace sevenlock::level6
