/*
 * Combines rectangles and affine matrices, and converts between a matrix and a pose. A pose
 * becomes a matrix by scaling and slanting first, then turning and moving; the way back relies on
 * that same order, so the two must change together. Both bring angles into one range, where a
 * quarter turn can be recognised by exact comparison.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sevenlock {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

/// The unit vector at an angle. Quarter turns are exact, so that turned tiles stay on their grid.
Point direction(double degrees) {
    const double angle = normalAngle(degrees);
    if (angle == 0) return {1, 0};
    if (angle == 90) return {0, 1};
    if (angle == 180) return {-1, 0};
    if (angle == -90) return {0, -1};
    return {std::cos(angle * radiansPerDegree), std::sin(angle * radiansPerDegree)};
}

/// Takes off the noise of a trip through sines and cosines: art that says 45 reads back as 45.
double tidy(double value) {
    return std::round(value * 1e9) / 1e9;
}

}  // namespace

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect shared{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    // Rectangles that lie apart give a negative size and touching ones a size of zero; both become
    // the same zero rectangle.
    return shared.empty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // Where the inner origin lands is the product's translation: doubling after a move by 10 moves
    // by 20.
    const Point origin = *this * Point{inner.tx, inner.ty};
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect Matrix::operator*(const Rect& rect) const {
    const Point centre = *this * rect.centre();
    // Absolute values keep the size positive under mirroring. A quarter turn makes 40 by 20 into
    // 20 by 40.
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

bool Matrix::invertible() const {
    return std::abs(a * d - b * c) > 1e-12;
}

Matrix Matrix::inverse() const {
    if (!invertible()) return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Pose Pose::of(const Matrix& m) {
    const double scaleX = std::hypot(m.a, m.b);
    // Without a usable determinant to divide by, turn and slant stay 0.
    if (!m.invertible()) return {.x = m.tx, .y = m.ty, .scaleX = scaleX, .scaleY = std::hypot(m.c, m.d)};
    // `scaleX` is a length and never negative, so mirroring shows in `scaleY`: a = -1 with d = 1
    // reads as rotation 180 and `scaleY` -1.
    const double det = m.a * m.d - m.b * m.c;
    return {.x = m.tx,
            .y = m.ty,
            .scaleX = tidy(scaleX),
            .scaleY = tidy(det / scaleX),
            .rotation = normalAngle(tidy(std::atan2(m.b, m.a) / radiansPerDegree)),
            .skew = tidy(std::atan((m.a * m.c + m.b * m.d) / det) / radiansPerDegree)};
}

Matrix Pose::matrix() const {
    if (rotation == 0 && skew == 0) return {scaleX, 0, 0, scaleY, x, y};
    const Point along = direction(rotation);
    const double slant = std::tan(skew * radiansPerDegree);
    return Matrix{along.x, along.y, -along.y, along.x, x, y} *
           Matrix{scaleX, 0, slant * scaleY, scaleY, 0, 0};
}

double normalAngle(double degrees) {
    // 270 becomes -90, and 540 becomes -180, which then turns into 180. Adding 0.0 makes a
    // negative zero positive.
    const double angle = std::remainder(degrees, 360.0);
    return angle == -180 ? 180 : angle + 0.0;
}

}  // namespace sevenlock
