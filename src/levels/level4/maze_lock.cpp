#include "levels/level4/maze_lock.h"

#include "platform/table_entry.h"

namespace sevenlock::level4 {
namespace {

constexpr int emptyCell = 5;
constexpr Glow lit{.colour = 0xFFFFFF, .blur = 7, .strength = 2};
/// For each direction. The pieces are drawn heading down.
constexpr std::array headings{90.0, 180.0, -90.0, 0.0};

/// A piece's cell turns and slides onto its neighbour, then goes home empty and leaves the piece there. If
/// either cell has gone meanwhile, the walk still ends, so that the gate opens again.
void walk(Content& content, const Maze::Move& move, double heading, const Callback& arrived) {
    const Handle<> from = content.child("m", move.from);
    const Handle<> to = content.child("m", move.to);
    const auto handOver = [from, to, home = from->position(), look = move.look, heading, arrived] {
        if (from && to) {
            from->moveTo(home);
            from->gotoAndStop(emptyCell);
            from->setGlow(std::nullopt);
            to->setRotation(heading);
            to->gotoAndStop(look);
            to->setGlow(lit);
        }
        arrived();
    };
    const double shortWay = from->rotation() + normalAngle(heading - from->rotation());
    content.tween(*from, 300ms, {.rotation = shortWay}, [&content, from, to, handOver] {
        if (!from || !to) return handOver();
        content.tween(*from, 400ms, {.x = to->x(), .y = to->y()}, handOver);
    });
}

}  // namespace

void MazeLock::arm(Content& content) {
    for (Clip* cell : content.series("m")) cell->gotoAndStop(emptyCell);
    for (const Maze::Piece& piece : maze.pieces()) content.child("m", piece.cell).gotoAndStop(piece.look);
    for (Clip* button : content.series("r")) {
        const auto direction = static_cast<Maze::Direction>(button->number() - 1);
        content.onClick(*button, [this, &content, direction] { tapDirection(content, direction); });
    }
    const bool planSeen = needs.holds(content.level());
    content.child("beds").setVisible(planSeen);
    content.child("skp").setVisible(planSeen);
    content.child("bed_note").gotoAndStop(planSeen ? 2 : 1);
    content.onClick(content.child("skp"), [this, &content] { solve(content); });
}

void MazeLock::tapDirection(Content& content, Maze::Direction direction) {
    // A button beyond the four directions is the art's: it pushes nothing.
    const double* heading = entryOf(content, headings, static_cast<std::ptrdiff_t>(direction));
    if (heading == nullptr) return;
    for (const Maze::Piece& piece : maze.pieces()) content.child("m", piece.cell).setGlow(lit);
    const std::vector<Maze::Move> moves = maze.push(direction);
    if (moves.empty()) return;

    content.level().closeInputGate();
    const auto arrived = [this, &content, walking = std::make_shared<std::size_t>(moves.size())] {
        if (--*walking == 0) checkPieces(content);
    };
    for (const Maze::Move& move : moves) walk(content, move, *heading, arrived);
}

void MazeLock::checkPieces(Content& content) const {
    content.level().openInputGate();
    if (maze.solved() && needs.holds(content.level())) solve(content);
}

void MazeLock::solve(Content& content) const {
    content.level().set(solved);
    onSolve(content);
    content.advance();
}

}  // namespace sevenlock::level4
