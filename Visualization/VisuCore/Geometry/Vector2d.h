#pragma once

#include <vector>

// A point, direction or offset in a plane: two doubles, copied by value.
struct Vector2d {
    Vector2d() = default;
    Vector2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    double x = 0.0;
    double y = 0.0;
};

Vector2d operator+(const Vector2d& a, const Vector2d& b);
Vector2d operator-(const Vector2d& a, const Vector2d& b);
Vector2d operator-(const Vector2d& v);
Vector2d& operator+=(Vector2d& a, const Vector2d& b);
Vector2d& operator-=(Vector2d& a, const Vector2d& b);
Vector2d operator*(double s, const Vector2d& v);
Vector2d operator*(const Vector2d& v, double s);
// No test of s.
Vector2d operator/(const Vector2d& v, double s);

double Dot(const Vector2d& a, const Vector2d& b);
double SquaredNorm(const Vector2d& v);
// 0 when the squared norm is not above 0.
double Norm(const Vector2d& v);

// Each coordinate differs by less than Visualization::Epsilon.
bool IsEqual(const Vector2d& a, const Vector2d& b);
// Same length and every pair, in order, IsEqual.
bool IsEqual(const std::vector<Vector2d>& a, const std::vector<Vector2d>& b);

template <class Vector>
bool IsEqualSequence(const std::vector<Vector>& a, const std::vector<Vector>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!IsEqual(a[i], b[i]))
            return false;
    return true;
}
