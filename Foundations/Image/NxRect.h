#pragma once

class NxBufferInfo;
class NxBuffer2D;

// An integer rectangle: left column, top row, width and height. Width and height are never stored
// below 0.
class NxRect {
public:
    NxRect() = default;
    NxRect(int x, int y, int width, int height);
    // (0, 0, width, height) of a buffer.
    explicit NxRect(const NxBufferInfo& description);
    NxRect(const NxRect&) = default;
    NxRect& operator=(const NxRect&) = default;

    void Clear();
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int Right() const { return x + width - 1; }
    int Bottom() const { return y + height - 1; }
    bool Contains(int px, int py) const;
    bool OverlapsColumns(int start, int count) const;
    bool OverlapsRows(int start, int count) const;

    // The rectangle with both corner points inside.
    void FromCorners(int px, int py, int qx, int qy);
    // False (width and height 0) when nothing is shared.
    bool Intersect(const NxRect& other);
    // False, all fields 0, when nothing is left.
    bool ClipTo(int bx, int by, int bw, int bh);
    bool ClipTo(const NxBufferInfo& description);
    // A view of the part of `buffer` under this rectangle grown to the grid (ax, ay).
    bool GetView(const NxBuffer2D& buffer, NxBuffer2D& out, int ax, int ay) const;
    // Grows outwards to whole cells of the grid; a step below 2 leaves that axis as it is.
    bool AlignTo(int ax, int ay);
    void Offset(int dx, int dy);
    // A negative amount shrinks its side; a rectangle that falls below 1 x 1 is cleared.
    void Inflate(int left, int top, int right, int bottom);
    void Deflate(int left, int top, int right, int bottom);
    void Scale(double factor);
    void Flip(int frameWidth, int frameHeight, bool horizontal, bool vertical);
    void Rotate(int frameWidth, int frameHeight, int quarterTurns);
    // The smallest rectangle holding both; an empty one holds nothing.
    void Union(const NxRect& other);
    bool Intersects(const NxRect& other) const;
    bool IsInside(const NxRect& other) const;
    bool IsOutside(const NxRect& other) const;
    bool Equals(const NxRect& other) const;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
