#pragma once

#include "VolumeLoading/VeloVolumeDescription.h"
#include "Volume/CVolumeSerializer.h"

#include <atomic>
#include <string>

class VeloMedicalObject3DCallback;

// Reads a raw ".vol" volume file into a 3D object: the serializer parses the file, the hooks forward
// the size and every slice to the object and, at the end, a description without patient data,
// spacing or orientation.
class VeloVolFileLoader : public CVolumeSerializer {
public:
    VeloVolFileLoader() = default;
    VeloVolFileLoader(const VeloVolFileLoader&) = delete;
    VeloVolFileLoader& operator=(const VeloVolFileLoader&) = delete;

    // The object is used for this call only. A cancel from before the call is forgotten. The read
    // also stops at its next slice once `readerCancel` (the flag of a reader that runs the read as part
    // of a longer one, outliving the call) is set.
    bool Load(const std::string& path, int bytesPerVoxel, bool isSigned,
              VeloMedicalObject3DCallback* callback, const std::atomic<bool>* readerCancel = nullptr);
    // From another thread: the read stops at its next slice.
    void Cancel() { m_Cancelled.store(true); }

    bool Begin(int width, int height, int depth, int bits, int isSigned) override;
    bool AddSlice(int index, const unsigned char* data, int64_t byteCount) override;
    bool End() override;
    bool Abort() override;

private:
    bool Cancelled() const;

    VeloMedicalObject3DCallback* m_Callback = nullptr;
    const std::atomic<bool>* m_ReaderCancel = nullptr;
    std::atomic<bool> m_Cancelled{false};
    VeloVolumeDescription m_Description;
};
