#pragma once

#include "Image/Algorithm.h"
#include "Image/NxImage.h"

// Adds any number of buffers of one description in float and writes the sum in the output's integer
// type (rounded, saturated).
class Algorithm_Sum : public Algorithm {
public:
    using Algorithm::Algorithm;
    bool Init(const NxBuffer2DInfo* description) override;
    bool Add(const NxBuffer2D* buffer) override;
    bool GetResult(NxBuffer2D* output) override;
    bool Finish() override { return true; }
    int GetCount() const { return m_Count; }
    const NxImage& GetAccumulator() const { return m_Accumulator; }

protected:
    bool Fits(const NxBuffer2D* buffer) const;

    NxImage m_Accumulator;
    NxBuffer2DInfo m_Description{0, 0, 1, 8, true};
    int m_Count = 0;
};

// The sum stretched linearly onto the output type's whole range before it is written.
class Algorithm_SumStretch : public Algorithm_Sum {
public:
    using Algorithm_Sum::Algorithm_Sum;
    bool GetResult(NxBuffer2D* output) override;
};
