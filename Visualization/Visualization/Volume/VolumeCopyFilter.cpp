/*
 * Hands the whole copy to the source's CopyInto, turns an exception into false and reports no
 * progress; the source is held by reference and must outlive the filter.
 */
#include "Visualization/Volume/VolumeCopyFilter.h"

VolumeCopyFilter::VolumeCopyFilter(const CVolumeBuffer& source) : m_Source(source) {}

VolumeCopyFilter::~VolumeCopyFilter() = default;

int VolumeCopyFilter::GetStepCount(const CVolumeBuffer&) const {
    return 1;
}

bool VolumeCopyFilter::Apply(CVolumeBuffer& destination, FilterProgress&) {
    try {
        return m_Source.CopyInto(destination);
    } catch (...) {
        return false;
    }
}
