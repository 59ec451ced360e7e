/*
 * Drives two blocks from the stage's ticks while a button is held. A press stores the button's
 * number and hooks tick and release; each tick tries a step for both blocks, takes back what
 * collides and then docks what has reached a goal. The docked goals outlast a release, so the
 * puzzle can be solved over several presses. Once both blocks rest, the hooks go and the callback
 * follows after a delay.
 */
#include "levels/level6/sliding_block_puzzle.h"

#include "platform/table_entry.h"

namespace sevenlock::level6 {
namespace {

struct Direction {
    Point step;
    const char* leadingSensor;
};

// Indexed by button number less one: button 3 gives row 2, a step of {0, 2} tested with `s4`.
// Reordering the rows would change what the buttons do.
constexpr std::array<Direction, 4> directions{
    {{{0, -2}, "s2"}, {{2, 0}, "s1"}, {{0, 2}, "s4"}, {{-2, 0}, "s3"}}};

constexpr Glow held{.colour = 0x00FF00, .blur = 4, .strength = 3};

}  // namespace

void SlidingBlockPuzzle::arm(Content& content) {
    content_ = &content;
    // Fresh blocks have no goal, so arming again starts with neither docked.
    blocks_ = {{{content.child("b1")}, {content.child("b2")}}};
    content.after(100ms, [this] {
        for (Clip* button : content_->series("r")) {
            content_->onPress(*button, [this, button] { pressButton(button->number()); });
        }
    });
}

void SlidingBlockPuzzle::pressButton(int button) {
    if (!blocksHere()) return;
    rr = button;
    for (const Block& block : blocks_) block.clip->setGlow(held);
    content_->onStage(Event::release, [this] { releaseButton(); });
    content_->onStage(Event::tick, [this] { moves(); });
}

void SlidingBlockPuzzle::releaseButton() {
    for (const Block& block : blocks_) {
        if (block.clip) block.clip->setGlow(std::nullopt);
    }
    content_->unhookStage();
}

void SlidingBlockPuzzle::moves() {
    const Direction* direction = entryOf(*content_, directions, rr - 1);
    if (direction == nullptr || !blocksHere()) {
        releaseButton();
        return;
    }
    for (Block& block : blocks_) {
        // Recorded for a docked block too, before it is skipped, because keepApart() puts both
        // blocks back to it.
        block.before = block.clip->position();
        if (block.goal != nullptr) continue;
        block.clip->moveTo(block.before + direction->step);
        // The step is made first and undone on a hit, so each block is stopped by the walls on its
        // own while the other may go on.
        if (block.clip->child(direction->leadingSensor).pixelsOverlap(content_->child("box"))) {
            block.clip->moveTo(block.before);
        }
    }
    // Collisions are settled before docking. The other way round, a block could take a goal and
    // then be moved back off it.
    keepApart();
    for (Block& block : blocks_) dock(block);
    checkBlocks();
}

/// They move alike, so they can meet only when one has been stopped, and then the other stops too.
void SlidingBlockPuzzle::keepApart() {
    if (!blocks_[0].clip->boundsOverlap(*blocks_[1].clip)) return;
    for (const Block& block : blocks_) block.clip->moveTo(block.before);
}

void SlidingBlockPuzzle::dock(Block& block) {
    for (Clip* goal : content_->series("c")) {
        const bool taken = blocks_[0].goal == goal || blocks_[1].goal == goal;
        if (block.goal != nullptr || taken || !block.clip->child("ss").pixelsOverlap(*goal)) continue;
        block.goal = goal;
        block.clip->moveTo(goal->position());
        block.clip->child("lock").setVisible(true);
    }
}

void SlidingBlockPuzzle::checkBlocks() {
    // Unhooking the stage below stops the ticks, so the flag is set and the callback scheduled
    // only once.
    if (blocks_[0].goal == nullptr || blocks_[1].goal == nullptr) return;
    content_->level().set(solved_);
    content_->level().closeInputGate();
    content_->unhookStage();
    content_->after(1s, [this] { onSolved_(*content_); });
}

}  // namespace sevenlock::level6
