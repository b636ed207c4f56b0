// Points, sizes and boxes in logical pixels, and the size of the screen that they are measured on.
#pragma once

namespace hotcargo {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box at(Point corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    static constexpr Box around(Point centre, Size size) {
        return at(centre - Point{size.width / 2, size.height / 2}, size);
    }

    constexpr Point corner() const { return {left, top}; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }

    // A box is open: a point on an edge is not inside it.
    constexpr bool contains(Point p) const {
        return left < p.x && p.x < right && top < p.y && p.y < bottom;
    }
    // Whether the point is inside or on an edge.
    constexpr bool touches(Point p) const {
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }

    friend constexpr bool operator==(const Box&, const Box&) = default;
    friend constexpr Box operator+(const Box& box, Point by) {
        return {box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y};
    }
};

inline constexpr Size screen_size{480, 720};
inline constexpr Box screen_box = Box::at({}, screen_size);
inline constexpr Point screen_centre = screen_box.centre();

}  // namespace hotcargo
