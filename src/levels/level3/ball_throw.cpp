/*
 * Turns a drag on the ball into a flight made of short tweens. Arming stores the rest position and
 * hooks the press, which in turn hooks the stage's move and release; the release fixes a
 * direction, and each flight step then starts the next until a target or the ceiling ends it.
 * While flight holds a value, a new press is ignored.
 */
#include "levels/level3/ball_throw.h"

#include <algorithm>
#include <cmath>

namespace sevenlock::level3 {
namespace {

constexpr double lowestPull = 110;
constexpr double widestPull = 100;
constexpr double straightPull = 10;  ///< A pull no further to the side than this throws straight up.
constexpr double speed = 5;
constexpr double ceiling = -150;

}  // namespace

void BallThrow::arm(Content& content) {
    start = content.child("ball").position();
    content.onPress(content.child("ball"), [this, &content] {
        if (flight) return;
        content.onStage(Event::move, [this, &content] { onDraw(content); });
        content.onStage(Event::release, [this, &content] { onUp(content); });
    });
}

void BallThrow::onDraw(Content& content) const {
    Clip& ball = content.child("ball");
    const Point pointer = content.pointer();
    // The move hook is dropped once the ball is at its lowest or the pointer turns back up, so a
    // pull can't be eased off. The release hook stays.
    if (ball.y() >= lowestPull || pointer.y < ball.y()) {
        content.unhookStage(Event::move);
    } else if (pointer.y > ball.y()) {
        // However fast the swipe, the ball stays inside the booth.
        ball.moveTo({std::clamp(pointer.x, -widestPull, widestPull), std::min(pointer.y, lowestPull)});
    }
}

void BallThrow::onUp(Content& content) {
    content.unhookStage();
    const Point pull = content.child("ball").position() - start;
    if (pull == Point{}) return;
    // A pull of 30 to the right gives a step of (-5, -5); one of 8 is within straightPull and
    // gives (0, -5).
    flight = Point{std::abs(pull.x) > straightPull ? std::copysign(speed, -pull.x) : 0, -speed};
    flyStep(content);
}

void BallThrow::flyStep(Content& content) {
    Clip& ball = content.child("ball");
    const auto isHit = [&](const Clip* target) {
        return target->child("dd").boundsOverlap(ball.child("dd"));
    };
    if (std::ranges::any_of(content.series("d"), isHit)) {
        content.level().set(solved);
        content.advance();
    } else if (ball.y() < ceiling) {
        // Clearing flight is what allows the next press after a miss.
        flight.reset();
        ball.moveTo(start);
    } else {
        const Point next = ball.position() + *flight;
        content.tween(ball, Time(1s) / 30, {.x = next.x, .y = next.y, .easing = Easing::linear},
                      [this, &content] { flyStep(content); });
    }
}

}  // namespace sevenlock::level3
