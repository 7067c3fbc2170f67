#pragma once

#include "Image/NxLut.h"

// The function objects a table is filled with. Evaluations are in single precision.

// a * x + b.
class NxLutLinearFiller : public NxLut::Filler {
public:
    NxLutLinearFiller(float a, float b) : m_A(a), m_B(b) {}
    float operator()(float x) const override { return m_A * x + m_B; }
    float GetSlope() const { return m_A; }
    float GetIntercept() const { return m_B; }

protected:
    void SetLine(float a, float b) {
        m_A = a;
        m_B = b;
    }

private:
    float m_A;
    float m_B;
};

// The line through (x0, y0) and (x1, y1); points closer than epsilon count as epsilon apart.
class NxLutLinearFillerEx : public NxLutLinearFiller {
public:
    NxLutLinearFillerEx(float x0, float y0, float x1, float y1, float epsilon);
};

// w * x^g1 + (1 - w) * x^g2.
class NxLutGammaFiller : public NxLut::Filler {
public:
    NxLutGammaFiller(float g1, float g2, float w) : m_G1(g1), m_G2(g2), m_W(w), m_Rest(1.0f - w) {}
    float operator()(float x) const override;

private:
    float m_G1, m_G2, m_W, m_Rest;
};

// x^g.
class NxLutGamma2Filler : public NxLut::Filler {
public:
    explicit NxLutGamma2Filler(float g) : m_G(g) {}
    float operator()(float x) const override;

private:
    float m_G;
};

// sin(k * x).
class NxLutSinusFiller : public NxLut::Filler {
public:
    explicit NxLutSinusFiller(float k) : m_K(k) {}
    float operator()(float x) const override;

private:
    float m_K;
};

// The linear segment of the DICOM window of an N-bit input: 0 at c - w/2, 1 at c + w/2 - 1 (x is the
// input divided by 2^N - 1). Not clipped: the table clamps when it stores.
class NxLutWindowCenterWindowWidthFiller : public NxLutLinearFillerEx {
public:
    NxLutWindowCenterWindowWidthFiller(double centre, double width, int inputBits);
};

// The stored value minus the offset, rescaled by slope and intercept, then windowed; invert swaps
// black and white.
class NxLutModalityLutAndWindowCenterWindowWidthFiller : public NxLutWindowCenterWindowWidthFiller {
public:
    NxLutModalityLutAndWindowCenterWindowWidthFiller(double slope, double intercept, double centre, double width,
                                                     int offset, int inputBits, bool invert);
};
