/*
 * Chooses by the factor between a plain copy and the volume's own median Resample, and answers
 * false for an exception from either. Apply does not call PrepareDestination, which only describes
 * the reduced volume. The source is held by reference and must outlive the filter.
 */
#include "Visualization/Volume/VolumeMedianResampleFilter.h"

#include "Visualization/Volume/VolumeCopyFilter.h"
#include "Visualization/Volume/VolumeResampleFactor.h"

VolumeMedianResampleFilter::VolumeMedianResampleFilter(const CVolumeBuffer& source, double factor)
    : m_Source(source), m_Factor(factor) {}

VolumeMedianResampleFilter::~VolumeMedianResampleFilter() = default;

bool VolumeMedianResampleFilter::PrepareDestination(CVolumeBuffer& destination) const {
    return PrepareResampledVolume(m_Source, m_Factor, destination, false);
}

int VolumeMedianResampleFilter::GetStepCount(const CVolumeBuffer& volume) const {
    return volume.depth;
}

bool VolumeMedianResampleFilter::Apply(CVolumeBuffer& destination, FilterProgress& progress) {
    if (m_Source.GetData() == nullptr)
        return false;
    try {
        // Tested before the sample size, so the 2-byte rule binds only a real reduction: 0.75 goes
        // to the copy, 0.5 goes on to Resample.
        if (m_Factor > 0.5) {
            VolumeCopyFilter copy(m_Source);
            return copy.Apply(destination, progress);
        }
        if (m_Source.GetStorageBytes() != 2)
            return false;
        const VolumeProgress perSlice = MakeVolumeProgress(progress);
        // False as well when the reduced volume's memory cannot be had.
        if (&destination == &m_Source)
            return destination.Resample(m_Factor, perSlice);
        return destination.Resample(m_Source, m_Factor, perSlice);
    } catch (...) {
        return false;
    }
}
