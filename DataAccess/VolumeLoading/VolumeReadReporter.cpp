/*
 * Passes the steps of a volume read on to a callback object and posts status texts along the way.
 * CreateVolume must precede ReadFrame, which recognises the last frame by the total stored there.
 * Filtering and frame delivery return false once the read is cancelled.
 */
#include "VolumeLoading/VolumeReadReporter.h"

#include "VolumeLoading/VolumeMessageChannel.h"
#include "VolumeLoading/VolumeReadCancel.h"

VolumeReadReporter::VolumeReadReporter(VeloMedicalObject3DCallback* object, VolumeReadCancel::ReadToken read)
    : m_Callback(object != nullptr ? object : &m_Dummy), m_Read(read) {}

bool VolumeReadReporter::FilterProgress(int32_t done, int32_t total) {
    if (VolumeReadCancel::IsVolumeReadCancelled(m_Read))
        return false;
    // Equal counts end the status, 0 of 0 included; 3 of 12 posts 0.25.
    if (done == total)
        VolumeMessageChannel::PostStatus("Ready", -1.0);
    else
        VolumeMessageChannel::PostStatus("Filtering dicom frames", total != 0 ? double(done) / total : 0.0);
    // Asked again because a cancel may arrive while the status is posted.
    return !VolumeReadCancel::IsVolumeReadCancelled(m_Read);
}

bool VolumeReadReporter::CreateVolume(int32_t columns, int32_t rows, int32_t frames, int32_t bitsStored,
                                      bool isSigned) {
    VolumeMessageChannel::PostStatus("Creating volume", -1.0);
    const bool result = m_Callback->AllocateVolume(columns, rows, frames, bitsStored, isSigned);
    m_FrameTotal = frames;
    VolumeMessageChannel::PostStatus("Ready", -1.0);
    return result;
}

bool VolumeReadReporter::ReadFrame(int32_t index, const void* data, int64_t byteCount) {
    if (VolumeReadCancel::IsVolumeReadCancelled(m_Read))
        return false;
    const bool result = m_Callback->SetSlice(index, data, byteCount);
    // The index counts from zero: of 10 frames, index 9 posts "Ready", even when SetSlice returned
    // false.
    if (index + 1 == m_FrameTotal)
        VolumeMessageChannel::PostStatus("Ready", -1.0);
    else
        VolumeMessageChannel::PostStatus("Reading dicom frames", m_FrameTotal > 0 ? (index + 1) / m_FrameTotal : -1.0);
    return result;
}

void VolumeReadReporter::Complete(const VeloVolumeDescription& description) {
    m_Callback->SetDescription(description);
    VolumeMessageChannel::PostStatus("Ready", -1.0);
}

void VolumeReadReporter::Abort() {
    m_Callback->Reset();
}
