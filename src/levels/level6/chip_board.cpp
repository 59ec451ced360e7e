/*
 * Moves chips between a feeder and nine sockets by changing the seats in the level's record, then
 * redraws the clips from it. A tap on the feeder feeds and turns a chip; a press on a filled seat
 * lifts its chip, ticks drag it, and the release drops it. `lift_` is set only between press and
 * release. After each drop the whole board is compared with the chip table, and a second class
 * shows the same seats outside the close-up.
 */
#include "levels/level6/chip_board.h"

#include <algorithm>
#include <utility>

#include "levels/level6/level.h"

namespace sevenlock::level6 {
namespace {

constexpr int sockets = 9;

}  // namespace

const std::array<Chip, 8> chips{{
    {&Vars::cip_taken1, &Vars::cip_hitted1, 4},
    {&Vars::cip_taken2, &Vars::cip_hitted2, 7},
    {&Vars::cip_taken3, &Vars::cip_hitted3, 3},
    {&Vars::cip_taken4, &Vars::cip_hitted4, 6},
    {&Vars::cip_taken5, &Vars::cip_hitted5, 2},
    {&Vars::cip_taken6, &Vars::cip_hitted6, 5},
    {&Vars::cip_taken7, &Vars::cip_hitted7, 8},
    {&Vars::cip_taken8, &Vars::cip_hitted8, 1},
}};

ChipSeat& ChipBoard::seat(int number) const {
    // Only the feeder and the sockets are asked for, and the record has a seat for each.
    static_assert(std::tuple_size_v<decltype(Vars::seats)> == sockets + 1);
    return varsOf(*content_).seats[static_cast<std::size_t>(number)];
}

Clip& ChipBoard::clipOf(int number) const {
    return number == feeder ? content_->child("ff") : content_->child("m", number);
}

void ChipBoard::arm(Content& content) {
    // Must come first: `clipOf` and `seat` both reach the board through this pointer.
    content_ = &content;
    content.onClick(clipOf(feeder), [this] {
        feedSelectedChip();
        turnFedChip();
    });
    for (int number = feeder; number <= sockets; ++number) {
        content.onPress(clipOf(number), [this, number] { liftChip(number); });
    }
    reset();
}

void ChipBoard::feedSelectedChip() {
    Level& level = content_->level();
    for (int item = Item::firstChip; const Chip& chip : chips) {
        // The increment stands in the left operand, so it runs for each chip and keeps `item` in
        // step with the table. Once a chip is fed the feeder is no longer empty, and the rest are
        // passed over.
        if (!level.isSelected(item++) || !isEmpty(feeder)) continue;
        level.set(chip.fed);
        level.spendPressedItem();
        seat(feeder) = {.chip = chip.socket + 1};
    }
}

void ChipBoard::turnFedChip() {
    if (isEmpty(feeder)) return;
    // Turns run from 1 to `turns` and wrap, as `turns % turns + 1` is 1. A chip fed by this same
    // tap is turned once too, and the `reset` below is what first draws it.
    seat(feeder).turn = seat(feeder).turn % ChipSeat::turns + 1;
    reset();
}

void ChipBoard::liftChip(int number) {
    if (lift_ || isEmpty(number)) return;
    Clip& clip = clipOf(number);
    // Position and depth are saved before `raise` changes the depth, so that the drop can restore
    // both.
    lift_ = {number, clip.position(), clip.depth()};
    clip.raise();
    reset();
    content_->onStage(Event::tick, [this] { dragChip(); });
    content_->onStage(Event::release, [this] { dropChip(); });
}

void ChipBoard::dragChip() {
    Clip& clip = clipOf(lift_->seat);
    // Each tick covers 0.3 of the way left: from 100 away the chip goes to 70, then 49.
    clip.moveTo(clip.position() + (content_->pointer() - clip.position()) * 0.3);
}

void ChipBoard::dropChip() {
    // The tick must be unhooked before `lift_` is emptied, because `dragChip` reads it unchecked.
    content_->unhookStage();
    const Lift lift = *std::exchange(lift_, std::nullopt);
    Clip& clip = clipOf(lift.seat);
    // After a quick stroke the chip is still on its way. It lands where the finger left the screen.
    clip.moveTo(content_->pointer());
    if (const auto target = freeSeatUnder(lift.seat)) moveChip(lift.seat, *target);
    // The seat's clip goes home even after a successful move. Only the record changes seats, and
    // `reset` then draws the chip at its new one.
    clip.moveTo(lift.home);
    clip.setDepth(lift.depth);
    reset();
    checkBoard();
}

std::optional<int> ChipBoard::freeSeatUnder(int lifted) const {
    for (int number = feeder; number <= sockets; ++number) {
        // Exactly one end must be the feeder. Socket 4 to socket 7 is refused, so a chip changes
        // sockets by way of the feeder.
        const bool allowed = (lifted == feeder) != (number == feeder);
        if (allowed && isEmpty(number) && clipOf(lifted).pixelsOverlap(clipOf(number))) return number;
    }
    return std::nullopt;
}

void ChipBoard::moveChip(int from, int to) {
    seat(to) = std::exchange(seat(from), {});
    std::vector<int>& filled = varsOf(*content_).hitarray;
    // Both ends are removed first, so a socket is listed once at most, and the feeder is not
    // added.
    std::erase_if(filled, [&](int socket) { return socket == from || socket == to; });
    if (to != feeder) filled.push_back(to);
}

void ChipBoard::reset() const {
    for (int number = feeder; number <= sockets; ++number) {
        Clip& clip = clipOf(number);
        clip.gotoAndStop(seat(number).chip);
        clip.setHandCursor(number == feeder || !isEmpty(number));
        const int dropMark = number == feeder && lift_ ? 2 : 1;
        clip.child("cc").gotoAndStop(isEmpty(number) ? dropMark : seat(number).turn);
    }
}

void ChipBoard::checkBoard() {
    const auto isHome = [this](const Chip& chip) {
        // A chip is known by its home socket plus one, which is also its frame. No chip has its
        // home in socket 9.
        return seat(chip.socket).chip == chip.socket + 1 && seat(chip.socket).turn == ChipSeat::upright;
    };
    if (!std::ranges::all_of(chips, isHome)) return;
    content_->level().set(&Vars::chip_complete);
    content_->advance();
}

void BoardMirror::onFrame(int frame) {
    if (frame != 1) return;
    const Vars& vars = varsOf(*this);
    setVisible(!vars.chip_complete);
    for (int number = 0; const ChipSeat& shown : vars.seats) {
        Clip& place = child("p", number++);
        place.gotoAndStop(shown.chip);
        place.child("cc").gotoAndStop(shown.chip == ChipSeat::empty ? 1 : shown.turn);
    }
}

}  // namespace sevenlock::level6
