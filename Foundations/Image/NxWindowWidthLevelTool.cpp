/*
 * Keeps a display window in two forms at once, as centre and width and as two slider positions,
 * and renders images through it with a look-up table. Init must succeed first, since the setters
 * and Apply refuse to work without it. Setting a value derives its position and setting a position
 * derives its value; both ways end in UpdateBounds, which converts the window edges to stored
 * values. Apply then uses the resulting centre, width and output fractions.
 */
#include "Image/NxWindowWidthLevelTool.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "Image/NxBuffer2D.h"
#include "Image/NxLut.h"
#include "Image/NxLutFillers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double K = 5000.0;
constexpr double Low = -1000.0;
constexpr double High = 4000.0;
constexpr double Top = 32767.0;
constexpr double Offset = 30.0;
constexpr double CentreFraction = 0.1;
constexpr double Rest = 0.9;
constexpr double CentreStep = 0.0001;
constexpr double WidthStep = 0.0005;
constexpr double SmallestWidthFactor = 0.001;
constexpr double Epsilon = 2.220446049250313e-16;

// The centre slider is linear up to 6500 and logarithmic from there to 32767. The added 30 keeps
// the logarithm's argument above 0 where the two parts meet.
constexpr double LogStart = K / 2 + High;            // 6500
constexpr double LogSpan = Top - LogStart + Offset;  // 26297

} // namespace

bool NxWindowWidthLevelTool::Init(double slope, double intercept, double minStored, double maxStored) {
    m_Valid = false;
    // UpdateBounds divides by the slope, so one near 0 is refused. The tool was marked invalid
    // beforehand and stays so after a refusal.
    if (std::fabs(slope) < Epsilon || minStored > maxStored)
        return false;
    m_Slope = slope;
    m_Intercept = intercept;
    m_MinStored = minStored;
    m_MaxStored = maxStored;
    m_LowFraction = 0.0;
    m_HighFraction = 1.0;
    m_OutputMax = slope * maxStored + intercept;
    m_OutputMin = slope * minStored + intercept;
    // Stored values 0 to 4095 with slope 1 and intercept -1024 give outputs -1024 to 3071, a range
    // of 4096 and a centre of 1023.5.
    m_Range = m_OutputMax - m_OutputMin + 1.0;
    // SetCenter and SetWidth check this flag, so it has to be set before they are called.
    m_Valid = true;
    m_Valid = SetCenter((m_OutputMax + m_OutputMin) / 2.0) && SetWidth(m_Range);
    return true;
}

// Solves slope * stored + intercept for both edges, which lie (width - 1) / 2 from the centre.
// Centre 1023.5, width 4096, slope 1 and intercept -1024 give 0 and 4095. A negative slope makes
// the lower bound the larger number.
void NxWindowWidthLevelTool::UpdateBounds() {
    m_LowerBound = (2.0 * (m_Center - m_Intercept) - (m_Width - 1.0)) / (2.0 * m_Slope);
    m_UpperBound = (2.0 * (m_Center - m_Intercept) + (m_Width - 1.0)) / (2.0 * m_Slope);
}

bool NxWindowWidthLevelTool::SetCenter(double c) {
    if (!m_Valid)
        return false;
    // The position falls as the centre rises: -3500 gives 1, 1500 gives 0.55, 6500 gives 0.1 and
    // 32767 gives 0.
    double p;
    if (K <= 1.0)
        p = 0.5;
    else if (c < Low - K / 2)
        p = 1.0;
    else if (c > LogStart)
        p = CentreFraction * std::log((c - LogStart + Offset) / LogSpan) / std::log(Offset / LogSpan);
    else
        p = CentreFraction - (c - High - K / 2) * Rest / (2 * K);
    // Centres above 32767 produce a negative position. The slider then goes to the middle, but the
    // centre itself is kept; written this way, the test catches NaN too.
    if (!(p >= 0.0 && p <= 1.0))
        p = 0.5;
    m_CenterPosition = p;
    m_Center = c;
    UpdateBounds();
    return true;
}

// The inverse of the formulas in SetCenter, so both must change together. Position 0.55 gives 6500
// - 10000 * 0.45 / 0.9 = 1500, and both branches give 6500 at 0.1.
void NxWindowWidthLevelTool::CenterFromPosition(double p) {
    if (p >= CentreFraction)
        m_Center = High - 2 * K * (p - CentreFraction) / Rest + K / 2;
    else
        m_Center = (Top - LogSpan) + LogSpan * std::exp(p * std::log(Offset / LogSpan) / CentreFraction);
    m_CenterPosition = p;
}

bool NxWindowWidthLevelTool::SetCenterPosition(double position) {
    if (!m_Valid || !(position >= 0.0 && position <= 1.0))
        return false;
    CenterFromPosition(position);
    UpdateBounds();
    return true;
}

// With a range of 4096, position 0.75 gives width 2048.5 and position 1 gives width 1. Position
// 0.25 gives 8192 with output fractions 0.25 and 0.75. Position 0 can't be a divisor, so it stands
// for 1000 times the range.
void NxWindowWidthLevelTool::WidthFromPosition(double p) {
    if (p >= 0.5) {
        m_Width = m_Range - (m_Range - 1.0) * 2.0 * (p - 0.5);
        m_LowFraction = 0.0;
        m_HighFraction = 1.0;
    } else {
        m_Width = p < Epsilon ? m_Range / SmallestWidthFactor : m_Range / (2.0 * p);
        m_LowFraction = 0.5 - p;
        m_HighFraction = 0.5 + p;
    }
    m_WidthPosition = p;
}

bool NxWindowWidthLevelTool::SetWidth(double w) {
    if (!m_Valid)
        return false;
    // Sets the middle position and full output fractions first, then replaces the width that
    // WidthFromPosition stored.
    if (m_Range == 0.0 || w == 0.0) {
        WidthFromPosition(0.5);
        m_Width = w;
        UpdateBounds();
        return true;
    }
    if (m_Range < w) {
        const double half = m_Range / w * 0.5;
        m_LowFraction = 0.5 - half;
        m_HighFraction = 0.5 + half;
    } else {
        m_LowFraction = 0.0;
        m_HighFraction = 1.0;
    }
    // A range of 1 would make the last formula divide by zero. Otherwise a low fraction above 0
    // marks a window wider than the range: width 8192 over 4096 gives 0.25 and so position 0.25.
    if (m_Range <= 1.0)
        m_WidthPosition = 0.5;
    else if (std::fabs(m_LowFraction) > Epsilon)
        m_WidthPosition = 0.5 - m_LowFraction;
    else
        m_WidthPosition = (m_Range - w) / (2.0 * (m_Range - 1.0)) + 0.5;
    m_Width = w;
    UpdateBounds();
    return true;
}

bool NxWindowWidthLevelTool::SetWidthPosition(double position) {
    if (!m_Valid || !(position >= 0.0 && position <= 1.0))
        return false;
    WidthFromPosition(position);
    UpdateBounds();
    return true;
}

bool NxWindowWidthLevelTool::MoveCenterPosition(double steps) {
    if (!m_Valid)
        return false;
    // Positive steps lower the position and so raise the centre: 100 steps from 0.55 lead to 0.54,
    // or about 1611 instead of 1500. Clamping lets a long move stop at the end instead of being
    // refused.
    return SetCenterPosition(std::clamp(m_CenterPosition - steps * CentreStep, 0.0, 1.0));
}

bool NxWindowWidthLevelTool::MoveWidthPosition(double steps) {
    if (!m_Valid)
        return false;
    return SetWidthPosition(std::clamp(m_WidthPosition - steps * WidthStep, 0.0, 1.0));
}

bool NxWindowWidthLevelTool::Apply(const NxBuffer2D* source, NxBuffer2D* destination, int offset) const {
    if (!m_Valid || !source || !destination || source->width != destination->width ||
        source->height != destination->height)
        return false;
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    NxLut lut;
    if (!lut.Create(static_cast<int>(source->bits), static_cast<int>(destination->bits), 1, false))
        return false;
    const double M = lut.GetMaxValue();
    // Fractions 0.25 and 0.75 with a maximum of 255 give 63 and 191, since the casts drop the
    // decimals.
    const int32_t from = static_cast<int32_t>(M * m_LowFraction);
    const int32_t to = static_cast<int32_t>(M * m_HighFraction);
    NxLutModalityLutAndWindowCenterWindowWidthFiller filler(m_Slope, m_Intercept, m_Center, m_Width, offset,
                                                            static_cast<int>(source->bits), false);
    return lut.Fill(0, lut.GetEntryCount(), from, to, filler, 0) && ApplyLUTBuffer(tools, source, destination, &lut);
}
