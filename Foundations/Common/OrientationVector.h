#pragma once

namespace Foundations::Common {

// Every comparison of orientation values uses this tolerance: |a - b| < OrientationTolerance.
constexpr double OrientationTolerance = 0.0001;

bool NearlyEqual(double a, double b);

// A direction in the patient's coordinate system.
struct OrientationVector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    OrientationVector() = default;
    OrientationVector(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    void Set(double x_, double y_, double z_);
    void SetZero();
    // 0 gives x, 1 y, any other index z.
    double Component(int index) const;
    double Length() const;
    // Divided by its length when that is above the tolerance, else unchanged.
    OrientationVector Normalized() const;

    static OrientationVector AxisX() { return {1.0, 0.0, 0.0}; }
    static OrientationVector AxisY() { return {0.0, 1.0, 0.0}; }
    static OrientationVector AxisZ() { return {0.0, 0.0, 1.0}; }
};

// Component-wise within the tolerance.
bool operator==(const OrientationVector& u, const OrientationVector& v);
bool operator!=(const OrientationVector& u, const OrientationVector& v);
OrientationVector operator+(const OrientationVector& u, const OrientationVector& v);
OrientationVector operator-(const OrientationVector& u, const OrientationVector& v);
OrientationVector operator*(const OrientationVector& u, double factor);
OrientationVector operator*(double factor, const OrientationVector& u);

double Dot(const OrientationVector& u, const OrientationVector& v);
OrientationVector Cross(const OrientationVector& u, const OrientationVector& v);
// Same or opposite direction.
bool IsParallel(const OrientationVector& u, const OrientationVector& v);
// Both of length 1 and perpendicular, within the tolerance.
bool IsOrthonormalPair(const OrientationVector& u, const OrientationVector& v);

} // namespace Foundations::Common
