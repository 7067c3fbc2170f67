#include "Visualization/Volume/VolumeNormalizerFilter.h"

VolumeNormalizerFilter::VolumeNormalizerFilter(bool linear, int bits) : m_Bits(bits), m_Linear(linear) {}

VolumeNormalizerFilter::~VolumeNormalizerFilter() = default;

int VolumeNormalizerFilter::GetStepCount(const CVolumeBuffer& volume) const {
    return 2 * volume.depth;
}

bool VolumeNormalizerFilter::Apply(CVolumeBuffer& volume, FilterProgress& progress) {
    // The volume's mapping leaves alone, without a word, the volumes it does not apply to: such a volume
    // is not normalised, and answering true would pass it on as if it were.
    if (volume.GetData() == nullptr || !volume.IsContiguous() || volume.GetStorageBytes() != 2 ||
        volume.channels != 1 || m_Bits < 1 || m_Bits > 16)
        return false;
    if (volume.width < 1 || volume.height < 1 || volume.depth < 1)
        return false;
    volume.Rescale(m_Linear, volume.GetSize(), m_Bits, m_Offset, m_Scale, MakeVolumeProgress(progress));
    return true;
}
