/*
 * Runs the serializer's parse of a raw volume with its hooks bound to one 3D object. Load sets the
 * object and the outer reader's flag, the hooks forward sizes and slices while neither flag asks
 * to stop, and both pointers are dropped when the parse returns.
 */
#include "VolumeLoading/VeloVolFileLoader.h"

#include "VolumeLoading/VeloMedicalObject3DCallback.h"

bool VeloVolFileLoader::Load(const std::string& path, int bytesPerVoxel, bool isSigned,
                             VeloMedicalObject3DCallback* callback, const std::atomic<bool>* readerCancel) {
    m_Callback = callback;
    m_ReaderCancel = readerCancel;
    m_Cancelled.store(false);
    // A null object fails here, before the serializer is asked to open the file.
    const bool result = callback != nullptr && CVolumeSerializer::Load(path, bytesPerVoxel, isSigned ? 1 : 0);
    m_Callback = nullptr;
    m_ReaderCancel = nullptr;
    return result;
}

bool VeloVolFileLoader::Cancelled() const {
    return m_Cancelled.load() || (m_ReaderCancel != nullptr && m_ReaderCancel->load());
}

bool VeloVolFileLoader::Begin(int width, int height, int depth, int bits, int isSigned) {
    if (Cancelled() || m_Callback == nullptr)
        return false;
    return m_Callback->AllocateVolume(width, height, depth, bits, isSigned != 0);
}

bool VeloVolFileLoader::AddSlice(int index, const unsigned char* data, int64_t byteCount) {
    if (Cancelled() || m_Callback == nullptr)
        return false;
    return m_Callback->SetSlice(index, data, byteCount);
}

bool VeloVolFileLoader::End() {
    if (m_Callback == nullptr)
        return false;
    // The spacing is cleared before the hand-over, so the object gets a description whose voxel
    // size is marked unknown.
    m_Description.ClearSpacing();
    m_Callback->SetDescription(m_Description);
    return true;
}

bool VeloVolFileLoader::Abort() {
    if (m_Callback != nullptr)
        m_Callback->Reset();
    return true;
}
