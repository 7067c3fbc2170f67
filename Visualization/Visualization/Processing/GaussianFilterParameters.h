#pragma once

#include "Visualization/Processing/FilterParameters.h"

namespace Visualization::Processing {

// K, the sharpening gain, and Sigma, the width of the smoothing; as text one element
// <Params K="2" Sigma="0.5"/> (six significant digits, "." whatever the locale).
class GaussianFilterParameters : public FilterParameters {
public:
    GaussianFilterParameters();
    ~GaussianFilterParameters() override;

    float GetK() const { return m_K; }
    float GetSigma() const { return m_Sigma; }

    // The first Params element of the text gives Sigma and K, each only when present (a value that is no
    // number reads as 0). False, nothing changed, without such an element or for a text that is not XML.
    bool Read(const std::string& text) override;
    // The element alone, tab-indented, without declaration.
    bool Write(std::string& text) const override;

private:
    float m_K = 2.0f;
    float m_Sigma = 0.5f;
};

} // namespace Visualization::Processing
