#include "VolumeLoading/DCMReader.h"

#include "VolumeLoading/VeloSimpleVolumeDataSetHelper.h"

#include "DataTypes/UIDGenerator.h"
#include "Volume/ProcessMemory.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <sstream>

namespace VeloCore {

namespace {

// The extension as a file-name parser splits it: after the last dot of the name.
bool HasVolExtension(const std::string& path) {
    const std::string::size_type slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string extension = name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "vol";
}

constexpr int32_t AllChecks = 0xFF;

} // namespace

VolumeReadCancel::ReadToken DCMReader::StartRead() {
    m_Cancelled = false;
    return VolumeReadCancel::ReadToken(&m_Cancelled);
}

bool DCMReader::Load(VeloMedicalObject3DCallback* object, const std::vector<std::string>& files) {
    return LoadStarted(StartRead(), object, files);
}

bool DCMReader::LoadStarted(const VolumeReadCancel::ReadToken& start, VeloMedicalObject3DCallback* object,
                            const std::vector<std::string>& files) {
    bool result = LoadDicomStarted(start, object, files);
    if (!result && !files.empty() && HasVolExtension(files.front()))
        result = LoadVolFileStarted(object, files.front());
    return result;
}

bool DCMReader::LoadFile(VeloMedicalObject3DCallback* object, const std::string& path) {
    return Load(object, {path});
}

bool DCMReader::ReadDicom(const VolumeReadCancel::ReadToken& start, VeloMedicalObject3DCallback* object,
                          const std::vector<std::string>& files,
                          const std::function<bool(VeloSimpleVolumeDataSetHelper&, unsigned int)>& read) {
    m_Status = 0;
    m_Failure.clear();
    if (files.empty()) {
        m_Status = StatusNoVolume;
        return false;
    }
    VeloSimpleVolumeDataSetHelper helper(files.front(), object, start);
    const unsigned int frames = VeloSimpleVolumeDataSetHelper::CountFrames(files.front());
    if (frames == 0) {
        m_Status = StatusNoVolume;
        m_Failure = VeloSimpleVolumeDataSetHelper::WhyNoFrames(files.front());
        return false;
    }
    bool result = false;
    try {
        result = read(helper, frames);
    } catch (const std::bad_alloc&) {
        // Memory a load cannot have ends that load, not the program: the decoding threads have been let
        // go, and the object gives back what it holds.
        helper.OnLoadAborted();
        m_Status = VeloSimpleVolumeDataSetHelper::StatusUnreadable;
        m_Failure = NotEnoughMemory(helper.GetVolumeBytes());
        return false;
    }
    m_Status = helper.GetStatus();
    // A file that could not be read while its frames were: the filtering's status for such a file. A
    // filtering that failed keeps its own, its words naming where the series breaks.
    m_Failure = result ? std::string() : helper.GetFailure();
    if (!m_Failure.empty() && m_Status == 0)
        m_Status = VeloSimpleVolumeDataSetHelper::StatusUnreadable;
    return result;
}

bool DCMReader::LoadDicom(VeloMedicalObject3DCallback* object, const std::vector<std::string>& files) {
    return LoadDicomStarted(StartRead(), object, files);
}

bool DCMReader::LoadDicomStarted(const VolumeReadCancel::ReadToken& start,
                                 VeloMedicalObject3DCallback* object, const std::vector<std::string>& files) {
    return ReadDicom(start, object, files, [&](VeloSimpleVolumeDataSetHelper& helper, unsigned int frames) {
        return frames >= 2 ? helper.ReadMultiFrame(files.front(), AllChecks)
                           : helper.ReadSeries(files, AllChecks);
    });
}

bool DCMReader::LoadDicomInto(VeloMedicalObject3DCallback* object, const std::vector<std::string>& files,
                              const bool* filterFirst) {
    const bool filter = filterFirst != nullptr && *filterFirst;
    const VolumeReadCancel::ReadToken start = StartRead();
    // Unfiltered, the first file's rows tell both its frame count and the description, and its header
    // the class it is read as: opened and read once (a browser reads the description of every volume
    // of a medium). A file they do not describe is read as before, which tells why.
    if (!filter && !files.empty()) {
        m_Status = 0;
        m_Failure.clear();
        if (const auto helper = VeloSimpleVolumeDataSetHelper::Describe(files, object, start)) {
            m_Status = helper->GetStatus();
            return true;
        }
    }
    return ReadDicom(
        start, object, files, [&](VeloSimpleVolumeDataSetHelper& helper, unsigned int frames) {
            return frames >= 2 ? helper.ReadMultiFrameHeader(files.front(), static_cast<int32_t>(frames))
                               : helper.ReadSeriesHeader(files, filter);
        });
}

bool DCMReader::LoadVolFile(VeloMedicalObject3DCallback* object, const std::string& path) {
    StartRead();
    return LoadVolFileStarted(object, path);
}

bool DCMReader::LoadVolFileStarted(VeloMedicalObject3DCallback* object, const std::string& path) {
    // The reader's cancel reaches the file loader even when it came during the DICOM attempt of the
    // same read, before the loader's own flag was reset.
    const bool result = m_VolLoader.Load(path, 2, false, object, &m_Cancelled);
    m_Status = result ? 0 : StatusNoVolume;
    // What the DICOM attempt found wrong is no word about a ".vol" file.
    m_Failure.clear();
    return result;
}

std::string DCMReader::NotEnoughMemory(int64_t volumeBytes) {
    return ProcessMemory::NotEnoughForVolume(volumeBytes);
}

void DCMReader::Cancel() {
    m_VolLoader.Cancel();
    VolumeReadCancel::CancelVolumeReads();
    m_Cancelled = true;
}

std::u16string GenerateUID() {
    const std::string uid = Orvane::DataModule::UIDGenerator::NewUID(1);
    return std::u16string(uid.begin(), uid.end());
}

void CopyMatrix4x4(const double source[16], double destination[16]) {
    std::copy(source, source + 16, destination);
}

void TransposeMatrix4x4(double matrix[16]) {
    for (int r = 0; r < 4; ++r)
        for (int c = r + 1; c < 4; ++c)
            std::swap(matrix[r * 4 + c], matrix[c * 4 + r]);
}

bool EqualMatrix4x4(const double a[16], const double b[16]) {
    return std::equal(a, a + 16, b);
}

void SetIdentityMatrix4x4(double destination[16]) {
    for (int i = 0; i < 16; ++i)
        destination[i] = i % 5 == 0 ? 1.0 : 0.0;
}

bool StringToInt(const std::string& text, int& out) {
    out = 0;
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    int value = 0;
    if (stream >> value)
        out = value;
    return true;
}

} // namespace VeloCore
