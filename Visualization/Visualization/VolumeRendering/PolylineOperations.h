#pragma once

#include "Visualization/VolumeRendering/PointCollection.h"

// Operations on polylines of the toolkit extensions, in the plane of x and y (z is carried along as each
// operation says), in single precision. Any thread: they touch only their arguments.
namespace VtkExtensionsAPI::Geometry {

// Removes every element, then reserves room for `count` when it is above 0.
template <class T>
void Reset(List<T>& list, int count) {
    list.clear();
    if (count > 0)
        list.reserve(static_cast<std::size_t>(count));
}

// The planar lengths from point 0 to 2, 2 to 4, ... divided by the number of intervals (1 for fewer than
// two points): the mean distance between neighbours of points spaced evenly along a smooth curve.
float MeanSpacing(const PointCollection& points);
// How much removing b from a, b, c would change the curve: the angle between b - a and c - a, weighted
// by the length of b - a over the spacing.
float TurnCost(const Point& a, const Point& b, const Point& c, float spacing);
// The planar length of v, by which its x and y are divided.
float Normalize2D(Point& v);
// Into `target`: x and y of a + (b - a) t, its z left as it was.
void Lerp2D(const Point& a, const Point& b, float t, Point& target);

// A copy of the input reduced to at most `count` points, removing one at a time the inner point where
// the curve turns least. The first two and last two points stay, and the ends never move. Stops when a
// pass can remove nothing (four points or fewer left, or no defined cost), so the result may keep more
// than `count`.
PointCollection Reduce(const PointCollection& input, int count);

// Every inner point of `input` replaced by the average of itself and its neighbours, each neighbour first
// pulled towards it by `factor` (clamped to [0, 1]; 1 leaves the neighbours where they are). Ends and z
// stay. `output` may be `input`.
void Smooth(const PointCollection& input, float factor, PointCollection& output);

} // namespace VtkExtensionsAPI::Geometry
