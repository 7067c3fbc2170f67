#pragma once

#include "VolumeLoading/GUID.h"
#include "VolumeLoading/VeloVolFileLoader.h"
#include "VolumeLoading/VolumeReadCancel.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class VeloMedicalObject3DCallback;
class VeloSimpleVolumeDataSetHelper;

namespace VeloCore {

// Turns input files into a loaded volume: a series of single-frame DICOM files, one multi-frame DICOM
// file or a raw ".vol" file, delivered to a 3D object with progress messages. One read at a time on
// the owner's thread; Cancel from any other thread stops the read running then (and, through the
// process-wide read cancel, every other DICOM volume read running then), never a read started after
// it. A failed read answers false and GetStatus tells why, GetFailure in words where a file is at
// fault; the reader throws nothing of its own, but an exception of the 3D object's callbacks leaves the
// read as it came, once the decoding threads have been let go. Memory the read cannot have, whether
// the object or the decoders asked for it, fails the read (NotEnoughMemory).
class DCMReader {
public:
    // Status codes besides the filtering's (-1 to -7): no file, no frame, or a failed ".vol" read.
    static constexpr int StatusNoVolume = -10;

    DCMReader() = default;
    virtual ~DCMReader() = default;
    DCMReader(const DCMReader&) = delete;
    DCMReader& operator=(const DCMReader&) = delete;

    // A DICOM read first; when it fails and the first name ends in "vol" (any case), a ".vol" read.
    bool Load(VeloMedicalObject3DCallback* object, const std::vector<std::string>& files);
    bool LoadFile(VeloMedicalObject3DCallback* object, const std::string& path);
    // A series (sorted, checked) or, when the first file has several frames, that file alone.
    bool LoadDicom(VeloMedicalObject3DCallback* object, const std::vector<std::string>& files);
    // The description only; filterFirst filters the series before its first file is read.
    bool LoadDicomInto(VeloMedicalObject3DCallback* object, const std::vector<std::string>& files,
                       const bool* filterFirst);
    bool LoadVolFile(VeloMedicalObject3DCallback* object, const std::string& path);
    void Cancel();
    int GetStatus() const { return m_Status; }
    // Why the last read failed, in words naming the file at fault and what is wrong with it: a file
    // its reader could not read (pixel data cut short, a first file that holds no frame), pixels that
    // make no volume, the file where the series breaks (with the filtering's status: -3 for the
    // spacing, -6 for voxels that are no cubes), a slice that does not go into the volume, or the
    // memory it could not have (NotEnoughMemory); the status is -2 unless the filtering or the first
    // file tells another. Empty otherwise.
    const std::string& GetFailure() const { return m_Failure; }
    // What a load that could not have its memory is told as: the volume's size, when it was known, and
    // what the process may still take (ProcessMemory::Available), when anything bounds it.
    static std::string NotEnoughMemory(int64_t volumeBytes);

private:
    // A read of this reader starts: a cancel given before it is forgotten, later ones stop it.
    VolumeReadCancel::ReadToken StartRead();
    // The reads once started; a DICOM read and the ".vol" read that may follow it are one read.
    bool LoadStarted(const VolumeReadCancel::ReadToken& start, VeloMedicalObject3DCallback* object,
                     const std::vector<std::string>& files);
    bool LoadDicomStarted(const VolumeReadCancel::ReadToken& start, VeloMedicalObject3DCallback* object,
                          const std::vector<std::string>& files);
    bool LoadVolFileStarted(VeloMedicalObject3DCallback* object, const std::string& path);
    // The common start of the DICOM reads: no file or no frame is status -10; read gets the helper and
    // the first file's frame count, and the helper's status becomes the reader's.
    bool ReadDicom(const VolumeReadCancel::ReadToken& start, VeloMedicalObject3DCallback* object,
                   const std::vector<std::string>& files,
                   const std::function<bool(VeloSimpleVolumeDataSetHelper&, unsigned int)>& read);

    // Set by a cancel from another thread, cleared when a read starts; the running read polls it.
    std::atomic<bool> m_Cancelled{false};
    VeloVolFileLoader m_VolLoader;
    int m_Status = 0;
    std::string m_Failure;
};

// A new DICOM UID of the system's root (UID type 1).
std::u16string GenerateUID();
void CopyMatrix4x4(const double source[16], double destination[16]);
void TransposeMatrix4x4(double matrix[16]);
bool EqualMatrix4x4(const double a[16], const double b[16]);
void SetIdentityMatrix4x4(double destination[16]);
// Out is 0 unless the text starts with a decimal integer; always true.
bool StringToInt(const std::string& text, int& out);

} // namespace VeloCore
