#pragma once

#include "VolumeLoading/VeloMedicalObject3DCallback.h"
#include "VolumeLoading/VolumeReadCancel.h"

#include <cstdint>

// The application's side of a DICOM volume read: forwards the volume to the 3D object, posts the
// stages of the read as status messages ("Filtering dicom frames", "Creating volume", "Reading dicom
// frames", "Ready") and answers false once the read is cancelled: by a process-wide cancel given since
// the read started, or through the flag of the reader that runs it.
class VolumeReadReporter {
public:
    // A null object gets a callback that accepts everything and keeps nothing. The read started when
    // `read` was taken (by default: now).
    explicit VolumeReadReporter(VeloMedicalObject3DCallback* object,
                                VolumeReadCancel::ReadToken read = VolumeReadCancel::ReadToken());
    VolumeReadReporter(const VolumeReadReporter&) = delete;
    VolumeReadReporter& operator=(const VolumeReadReporter&) = delete;

    // After each file of the filtering; false when cancelled.
    bool FilterProgress(int32_t done, int32_t total);
    // Once, before the first frame: the object's allocation.
    bool CreateVolume(int32_t columns, int32_t rows, int32_t frames, int32_t bitsStored, bool isSigned);
    // Each frame in volume order; false when cancelled (the object is not called then) or refused.
    bool ReadFrame(int32_t index, const void* data, int64_t byteCount);
    // Where the object lets a frame be decoded into place; null when it copies each frame itself.
    void* SliceBuffer(int32_t index, int64_t byteCount) { return m_Callback->GetSliceBuffer(index, byteCount); }
    // After the last frame, or after a description-only read.
    void Complete(const VeloVolumeDescription& description);
    // After a read failed once the volume may have been started.
    void Abort();

    VeloMedicalObject3DCallback& GetCallback() { return *m_Callback; }

private:
    class DummyCallback : public VeloMedicalObject3DCallback {
    public:
        bool AllocateVolume(int, int, int, int, bool) override { return true; }
        bool SetSlice(int, const void*, int64_t) override { return true; }
        bool SetDescription(const VeloVolumeDescription&) override { return true; }
        bool Reset() override { return true; }
    };

    DummyCallback m_Dummy;
    VeloMedicalObject3DCallback* m_Callback;
    VolumeReadCancel::ReadToken m_Read;
    double m_FrameTotal = 0.0;
};
