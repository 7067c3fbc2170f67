/*
 * Evaluates the curves a table is filled with, for x in [0, 1]. Power and sine curves are computed
 * in long double and narrowed to float; a window is reduced at construction to one line, by
 * finding its edges in normalised x, fitting the line through them and, for the modality case,
 * folding the rescale into slope and intercept.
 */
#include "Image/NxLutFillers.h"

#include <cmath>

namespace {

// The largest input value, 4095 for 12 bits.
double InputScale(int inputBits) {
    return std::ldexp(1.0, inputBits) - 1.0;
}

float WindowStart(double centre, double width, int inputBits) {
    const float s = static_cast<float>(1.0 / InputScale(inputBits));
    return static_cast<float>(s * (centre - width * 0.5));
}

float WindowEnd(double centre, double width, int inputBits) {
    const float s = static_cast<float>(1.0 / InputScale(inputBits));
    return static_cast<float>(s * (centre + width * 0.5 - 1.0));
}

} // namespace

NxLutLinearFillerEx::NxLutLinearFillerEx(float x0, float y0, float x1, float y1, float epsilon)
    : NxLutLinearFiller(1.0f, 0.0f) {
    float d = x1 - x0;
    // Equal edges, as a window of width 1 gives, would divide by zero; the line then rises over
    // epsilon and still passes through (x1, y1).
    if (epsilon > std::fabs(d))
        d = epsilon;
    const float slope = (y1 - y0) / d;
    SetLine(slope, y1 - x1 * slope);
}

float NxLutGammaFiller::operator()(float x) const {
    const long double v = m_W * std::pow(static_cast<long double>(x), static_cast<long double>(m_G1)) +
                          m_Rest * std::pow(static_cast<long double>(x), static_cast<long double>(m_G2));
    return static_cast<float>(v);
}

float NxLutGamma2Filler::operator()(float x) const {
    return static_cast<float>(std::pow(static_cast<long double>(x), static_cast<long double>(m_G)));
}

float NxLutSinusFiller::operator()(float x) const {
    return static_cast<float>(std::sin(static_cast<long double>(m_K) * x));
}

NxLutWindowCenterWindowWidthFiller::NxLutWindowCenterWindowWidthFiller(double centre, double width, int inputBits)
    : NxLutLinearFillerEx(WindowStart(centre, width, inputBits), 0.0f, WindowEnd(centre, width, inputBits), 1.0f,
                          1.0e-5f) {}

NxLutModalityLutAndWindowCenterWindowWidthFiller::NxLutModalityLutAndWindowCenterWindowWidthFiller(
    double slope, double intercept, double centre, double width, int offset, int inputBits, bool invert)
    : NxLutWindowCenterWindowWidthFiller(centre, width, inputBits) {
    const double S = GetSlope();
    const double T = GetIntercept();
    const float a = static_cast<float>(S * slope);
    // With u = slope * x + (intercept - slope * offset) / scale as the rescaled input, this is the
    // constant part of S * u + T.
    const float b = static_cast<float>(S * (intercept - slope * offset) / InputScale(inputBits) + T);
    if (invert)
        SetLine(-a, 1.0f - b);
    else
        SetLine(a, b);
}
