#pragma once

#include "Visualization/Volume/IVolumeFilter.h"

// Maps the samples of a volume of 2-byte samples into 0 .. 2^bits - 1 in place (the volume's Rescale over
// the whole volume): a first pass finds the smallest and largest sample (read as signed 16-bit), a second
// maps them, unless the range already spans exactly 2^bits values. The volume ends unsigned, of `bits`
// significant bits. The realistic rendering model hands it to the 3D charge with 12 bits.
class VolumeNormalizerFilter : public IVolumeFilter {
public:
    // `linear` maps minimum .. maximum onto the whole range ((sample - minimum) x (2^bits - 1) / (maximum -
    // minimum + 1), truncated); without it samples are clamped to the range.
    VolumeNormalizerFilter(bool linear, int bits);
    ~VolumeNormalizerFilter() override;

    int GetStepCount(const CVolumeBuffer& volume) const override;
    // False for a volume without samples and for one the mapping does not apply to (samples not of 2
    // bytes or not in one block, bits outside 1 .. 16), which it leaves as it was. The progress is
    // slice s of the first pass at s / (2 x depth), of the second at (depth + s) / (2 x depth); a cancel
    // ends the present pass after its slice (the volume is then partial) and still answers true, as the
    // volume's mapping does not tell.
    bool Apply(CVolumeBuffer& volume, FilterProgress& progress) override;

    bool IsLinear() const { return m_Linear; }
    int GetBits() const { return m_Bits; }
    // The last run's smallest sample and the factor 2^bits / (maximum - minimum + 1); 0 and 1.0 before
    // any run.
    int GetOffset() const { return m_Offset; }
    double GetScale() const { return m_Scale; }

private:
    int m_Bits;
    bool m_Linear;
    int m_Offset = 0;
    double m_Scale = 1.0;
};
