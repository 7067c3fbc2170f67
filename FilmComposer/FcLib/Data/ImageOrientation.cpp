/*
 * Holds an orientation in one of two forms and derives the rest from it. Both setters clear the
 * other form, store their own and call Update, which snaps cosines to the axes, sets the known
 * flags and picks a plane code from the cosines. The quadrant is stored apart and plays no part in
 * that.
 */
#include "FcLib/Data/ImageOrientation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace FcLib {

namespace DirectionCosines = Orvane::DataModule::DirectionCosines;

namespace {

double Value(const ImageOrientation::Cosines& cosines, int i) {
    return cosines.GetValue(static_cast<DirectionCosines::Enum>(i)).GetValue();
}

// The comparison is exact on purpose of the snapping: 0.9999 counts as off the axis and is rounded
// by Snapped.
bool OnAnAxis(double value) {
    return value == -1.0 || value == 0.0 || value == 1.0;
}

// Each direction becomes the axis (or axes, on a tie) of its largest component, with that component's
// sign.
ImageOrientation::Cosines Snapped(const ImageOrientation::Cosines& cosines) {
    std::array<double, 6> snapped{};
    const auto snap = [&](std::array<int, 3> order) {
        double largest = 0.0;
        for (int i : order)
            largest = std::max(largest, std::fabs(Value(cosines, i)));
        // Comparing for equality works because the largest is one of these very magnitudes. A row
        // of (0.9, 0.1, -0.3) becomes (1, 0, 0); a column of (0, 0.7, -0.7) ties and becomes (0,
        // 1, -1).
        for (int i : order) {
            const double value = Value(cosines, i);
            if (std::fabs(value) == largest)
                snapped[static_cast<std::size_t>(i)] = value > 0.0 ? 1.0 : -1.0;
        }
    };
    snap({4, 5, 3});
    snap({0, 1, 2});
    ImageOrientation::Cosines result;
    for (int i = 0; i < 6; ++i)
        result[static_cast<DirectionCosines::Enum>(i)].SetValue(snapped[static_cast<std::size_t>(i)]);
    return result;
}

} // namespace

ImageOrientation::ImageOrientation() = default;

ImageOrientation::ImageOrientation(const Cosines& cosines) : m_Cosines(cosines) {
    Update();
}

ImageOrientation::~ImageOrientation() = default;

void ImageOrientation::SetCosines(const Cosines& cosines) {
    m_PatientOrientation.Clear();
    m_Cosines = cosines;
    Update();
}

void ImageOrientation::SetPatientOrientation(const PatientOrientation& orientation) {
    // Cleared before Update, which looks at the cosines first and would otherwise ignore the new
    // letters.
    m_Cosines.Clear();
    m_PatientOrientation = orientation;
    Update();
}

// Quadrant 0 stands for none known.
void ImageOrientation::SetQuadrant(int quadrant, bool legacy) {
    m_Quadrant = quadrant;
    m_QuadrantKnown = quadrant != 0;
    m_LegacyQuadrant = legacy;
}

int ImageOrientation::GetQuadrant(bool& legacy) const {
    legacy = m_LegacyQuadrant;
    return m_Quadrant;
}

void ImageOrientation::Update() {
    if (!m_Cosines.IsNull()) {
        bool onAxes = true;
        for (int i = 0; i < 6; ++i)
            onAxes = onAxes && OnAnAxis(Value(m_Cosines, i));
        if (!onAxes)
            m_Cosines = Snapped(m_Cosines);
        // Cosines set after letters make the frame's orientation known from the cosines.
        m_FromPatientOrientation = false;
        m_Known = true;
    } else if (m_PatientOrientation.IsNull()) {
        m_Known = false;
    } else {
        m_FromPatientOrientation = true;
        m_Known = true;
    }
    if (m_Known && !m_FromPatientOrientation) {
        const auto unit = [this](int i) { return std::fabs(Value(m_Cosines, i)) == 1.0; };
        // Signs are ignored: row (1, 0, 0) with column (0, 0, -1) gives PlaneXZ. After a tie
        // several tests can hold and the first wins; a row along the third axis alone gives 0.
        if (unit(0) && unit(4))
            m_PlaneCode = PlaneXY;
        else if (unit(0) && unit(5))
            m_PlaneCode = PlaneXZ;
        else if (unit(1) && unit(5))
            m_PlaneCode = PlaneYZ;
        else
            m_PlaneCode = 0;
    }
}

} // namespace FcLib
