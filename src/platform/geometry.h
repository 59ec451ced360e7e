#pragma once

namespace sevenlock {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle that holds both. An empty one adds nothing.
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Everything is laid out on this stage, which is stretched to the window.
inline constexpr Rect stageArea{0, 0, 800, 480};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }

    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const;
    /// The upright rectangle around the mapped one.
    Rect operator*(const Rect& rect) const;
    bool invertible() const;
    /// The identity if there is no inverse.
    Matrix inverse() const;
    bool operator==(const Matrix&) const = default;
};

/// How a thing stands in its parent: scaled, slanted, turned clockwise, then moved. Angles are in degrees.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double skew = 0;
    double alpha = 1;

    static Pose of(const Matrix& matrix);
    Matrix matrix() const;
};

/// The same direction in (-180, 180].
double normalAngle(double degrees);

}  // namespace sevenlock
