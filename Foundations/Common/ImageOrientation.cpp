/*
 * Works out how an image with given row and column directions must be turned and flipped for
 * display, and which direction codes its four sides then carry. Directions are first snapped to
 * the main axes, so the matrices built from them hold just 0, 1 and -1. DisplayTransform compares
 * the image with the ReferenceFrame of its plane, and DecomposeFlips reduces the result to three
 * flags. In the other direction, ComposeFlips rebuilds a transform from flags and SideCodes reads
 * the side codes from it. The functions keep no state; the origin flags passed along must describe
 * the same screen convention throughout.
 */
#include "Common/ImageOrientation.h"

#include <cmath>

namespace Foundations::Common {

OrientationPreferences MakeOrientationPreferences(std::uint8_t byte0, std::uint8_t byte1, std::uint8_t byte2,
                                                  std::uint8_t byte3) {
    // Byte 0 lands in the lowest eight bits, so the bytes 1, 1, 1, 0 give 0x00010101. Widening
    // each byte before the shift keeps a byte 3 of 128 or more out of the sign bit of an int.
    return OrientationPreferences(byte0) | (OrientationPreferences(byte1) << 8) |
           (OrientationPreferences(byte2) << 16) | (OrientationPreferences(byte3) << 24);
}

std::uint8_t PreferenceByte(OrientationPreferences preferences, int index) {
    // The index must be 0 to 3; 4 would shift a 32-bit value by its full width, which is
    // undefined.
    return std::uint8_t((preferences >> (8 * index)) & 0xFFu);
}

OrientationVector SnapToAxis(const OrientationVector& v) {
    if (v.Length() < OrientationTolerance)
        return {};
    int main = 0;
    // Strict comparisons let the earlier axis win a tie. For (0.6, -0.8, 0) main becomes 1 and
    // stays there, and the result is (0, -1, 0).
    if (std::fabs(v.x) < std::fabs(v.y))
        main = 1;
    if (std::fabs(v.Component(main)) < std::fabs(v.z))
        main = 2;
    const double sign = v.Component(main) > 0.0 ? 1.0 : -1.0;
    OrientationVector s;
    (main == 0 ? s.x : main == 1 ? s.y : s.z) = sign;
    return s;
}

std::pair<int, int> DirectionCodes(const OrientationVector& v) {
    const OrientationVector s = SnapToAxis(v);
    // The zero vector has to leave here, since it has no direction to name. Otherwise exactly one
    // component is 1 or -1: (0, 0, -1) gives (6, 5).
    if (s == OrientationVector())
        return {0, 0};
    if (NearlyEqual(std::fabs(s.x), 1.0))
        return s.x > 0.0 ? std::make_pair(1, 2) : std::make_pair(2, 1);
    if (NearlyEqual(std::fabs(s.y), 1.0))
        return s.y > 0.0 ? std::make_pair(3, 4) : std::make_pair(4, 3);
    if (NearlyEqual(std::fabs(s.z), 1.0))
        return s.z > 0.0 ? std::make_pair(5, 6) : std::make_pair(6, 5);
    return {0, 0};
}

int PlaneOfNormal(const OrientationVector& normal) {
    const OrientationVector s = SnapToAxis(normal);
    if (s == OrientationVector(1, 0, 0) || s == OrientationVector(-1, 0, 0))
        return 2;
    if (s == OrientationVector(0, 1, 0) || s == OrientationVector(0, -1, 0))
        return 1;
    if (s == OrientationVector(0, 0, 1) || s == OrientationVector(0, 0, -1))
        return 0;
    return 3;
}

// Meant to be multiplied from the left, where it negates the first row for a right origin and the
// second row for a bottom origin. Top and left are the neutral case and leave the identity.
OrientationMatrix3 FlipMatrix(int originFlags) {
    OrientationMatrix3 m;
    if (originFlags & OriginRight)
        m(0, 0) = -1.0;
    if (originFlags & OriginBottom)
        m(1, 1) = -1.0;
    return m;
}

OrientationMatrix2 ConvertOrigin(const OrientationMatrix2& m, int fromFlags, int toFlags) {
    if (fromFlags == toFlags)
        return m;
    // True when the two conventions sit on opposite sides of one axis, whichever is the source.
    // From top-left (5) to bottom-left (6) just the vertical pair differs, so d becomes diag(1,
    // -1).
    auto oneEach = [&](int a, int b) {
        return ((fromFlags & a) && (toFlags & b)) || ((fromFlags & b) && (toFlags & a));
    };
    OrientationMatrix2 d;
    if (oneEach(OriginLeft, OriginRight))
        d(0, 0) = -1.0;
    if (oneEach(OriginTop, OriginBottom))
        d(1, 1) = -1.0;
    return d * m;
}

// Each step multiplies from the left, so the quarter turn acts first and the flips act on the
// turned image. Changing the order would break the match with DecomposeFlips.
OrientationMatrix2 ComposeFlips(const DisplayFlips& flips) {
    OrientationMatrix2 m;
    if (flips.quarterTurn)
        m = OrientationMatrix2(0, -1, 1, 0) * m;
    if (flips.horizontalFlip)
        m = OrientationMatrix2(-1, 0, 0, 1) * m;
    if (flips.verticalFlip)
        m = OrientationMatrix2(1, 0, 0, -1) * m;
    return m;
}

DisplayFlips DecomposeFlips(const OrientationMatrix2& transform) {
    DisplayFlips flips;
    OrientationMatrix2 m = transform;
    // An off-diagonal element of size 1 means rows and columns are exchanged. Multiplying from the
    // right by the inverse quarter turn leaves a diagonal whose signs are the flips. For example
    // (0, 1, 1, 0) becomes (-1, 0, 0, 1): quarter turn and horizontal flip.
    if (NearlyEqual(std::fabs(m(0, 1)), 1.0)) {
        flips.quarterTurn = 1;
        m = m * OrientationMatrix2(0, 1, -1, 0);
    }
    flips.horizontalFlip = NearlyEqual(m(0, 0), -1.0) ? 1 : 0;
    flips.verticalFlip = NearlyEqual(m(1, 1), -1.0) ? 1 : 0;
    return flips;
}

// Builds a right-handed frame, row x column = normal, by taking two directions and deriving the
// third with Cross. Coronal and sagittal frames always have their column along -z. With a nonzero
// byte 1 the coronal row is +x; with a nonzero byte 0 the sagittal row is -y.
OrientationMatrix3 ReferenceFrame(int planeKind, OrientationPreferences preferences) {
    const auto chosen = [&](int byte, const OrientationVector& axis) {
        return PreferenceByte(preferences, byte) != 0 ? axis : axis * -1.0;
    };
    OrientationVector row, column, normal;
    if (planeKind == 0) {
        normal = chosen(2, OrientationVector::AxisZ());
        row = chosen(1, OrientationVector::AxisX());
        column = Cross(normal, row);
    } else if (planeKind == 1) {
        normal = chosen(1, OrientationVector::AxisY());
        column = OrientationVector(0, 0, -1);
        row = Cross(column, normal);
    } else {
        normal = chosen(0, OrientationVector::AxisX());
        column = OrientationVector(0, 0, -1);
        row = Cross(column, normal);
    }
    return OrientationMatrix3::FromColumns(row, column, normal);
}

OrientationMatrix2 DisplayTransform(const OrientationVector& row, const OrientationVector& column,
                                    int imageKind, OrientationPreferences preferences, int originFlags) {
    const OrientationVector r = SnapToAxis(row);
    const OrientationVector c = SnapToAxis(column);
    OrientationMatrix3 t;
    if (imageKind != 0) {
        // Without geometry the horizontal flip depends on byte 3 alone: image kind 1 stays
        // unflipped when the byte is 1, any other nonzero kind when it is 0.
        if (PreferenceByte(preferences, 3) != (imageKind == 1 ? 1 : 0))
            t(0, 0) = -1.0;
        if (column.z > 0.0)
            t(1, 1) = -1.0;
    } else if (IsOrthonormalPair(r, c)) {
        const OrientationVector n = Cross(r, c);
        const OrientationMatrix3 m = OrientationMatrix3::FromColumns(r, c, n);
        // The inverse re-expresses the image axes in the reference frame. Because the plane comes
        // from n itself, the third axis maps to plus or minus itself, and dropping it below loses
        // no in-plane part. Row +x and column -y with bytes 1 and 2 nonzero give diag(1, -1) for a
        // top-left origin, a vertical flip.
        t = ReferenceFrame(PlaneOfNormal(n), preferences).Inverse() * m;
    }
    return (FlipMatrix(originFlags) * t).Minor(2, 2);
}

DisplayFlips DisplayFlipsFor(const OrientationVector& row, const OrientationVector& column, int imageKind,
                             OrientationPreferences preferences, int originFlags) {
    return DecomposeFlips(DisplayTransform(row, column, imageKind, preferences, originFlags));
}

std::array<int, 4> SideCodes(const OrientationVector& row, const OrientationVector& column, int imageKind,
                             const OrientationMatrix2& transform, int originFlags) {
    // The codes are read in the top-left convention, so the origin flips contained in the
    // transform are taken out first.
    const OrientationMatrix2 m = ConvertOrigin(transform, originFlags, OriginTop | OriginLeft);
    const OrientationMatrix2 b = m.Inverse();
    // The columns of the inverse tell which mix of image row and column runs along each display
    // axis. With the identity, row +x and column +y, the codes are 1, 2, 3, 4.
    const OrientationVector horizontal = b(0, 0) * row + b(1, 0) * column;
    const OrientationVector vertical = b(0, 1) * row + b(1, 1) * column;
    const auto h = DirectionCodes(horizontal);
    const auto v = DirectionCodes(vertical);
    std::array<int, 4> codes{h.first, h.second, v.first, v.second};

    const OrientationVector z = OrientationVector::AxisZ();
    // For the fixed placements the horizontal codes are replaced when the column runs along z and
    // the row does not. A horizontal flip swaps them: kind 1 gives 7, 8 unflipped and 8, 7
    // flipped.
    if (imageKind != 0 && !IsParallel(SnapToAxis(row), z) && IsParallel(SnapToAxis(column), z)) {
        bool first = imageKind == 1;
        if (NearlyEqual(m(0, 0), -1.0))
            first = !first;
        codes[0] = first ? 7 : 8;
        codes[1] = first ? 8 : 7;
    }
    return codes;
}

std::array<int, 4> SideCodesForFlips(const OrientationVector& row, const OrientationVector& column,
                                     int imageKind, OrientationPreferences /*preferences*/,
                                     const DisplayFlips& flips, int originFlags) {
    // The flips must have been determined for the same originFlags, because SideCodes converts the
    // rebuilt transform from that convention.
    return SideCodes(row, column, imageKind, ComposeFlips(flips), originFlags);
}

int CompareDirection(const OrientationVector& v, int expectedCode) {
    const OrientationVector s = SnapToAxis(v);
    const int code = DirectionCodes(s).first;
    if (IsParallel(s, OrientationVector::AxisY()))
        return code == 3 ? 1 : 2;
    // An x direction can be judged only against an x code: -x has code 2, so expecting 1 answers
    // 2, while expecting 5 falls through to 0. Directions along z and the zero vector also end at
    // 0.
    if (IsParallel(s, OrientationVector::AxisX()) && (expectedCode == 1 || expectedCode == 2))
        return code == expectedCode ? 1 : 2;
    return 0;
}

} // namespace Foundations::Common
