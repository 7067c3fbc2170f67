#pragma once

// Volumes of known voxels for the volume helper's tests: the voxel buffers, a helper that records its
// hooks and keeps the frames it is handed, and CT series and X-ray 3D files saved by the helper.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Volume/SimpleVolumeDataSetHelper.h"

#include "DicomFile/DicomFileIds.h"

#include "DataSet/CtImageDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"

namespace VolumeTest {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

// Frames of 16-bit samples, each a pattern of its own within the bits stored.
struct Voxels {
    int rows = 0;
    int columns = 0;
    std::vector<std::vector<uint16_t>> frames;

    Voxels(int rowCount, int columnCount, int frameCount, int bitsStored = 12, int seed = 0)
        : rows(rowCount), columns(columnCount) {
        const uint32_t mask = (1u << bitsStored) - 1u;
        for (int f = 0; f < frameCount; ++f) {
            std::vector<uint16_t> frame(static_cast<std::size_t>(rows) * columns);
            for (std::size_t i = 0; i < frame.size(); ++i)
                frame[i] = static_cast<uint16_t>((i * 37u + static_cast<uint32_t>(f) * 101u + seed * 7u) & mask);
            frames.push_back(std::move(frame));
        }
    }
    std::vector<void*> Buffers() {
        std::vector<void*> buffers;
        for (auto& frame : frames)
            buffers.push_back(frame.data());
        return buffers;
    }
};

// A helper in read mode that makes its volume, keeps every frame and writes down each hook it sees.
class RecordingHelper : public SimpleVolumeDataSetHelper {
public:
    explicit RecordingHelper(SOPClass::Enum sopClass) : SimpleVolumeDataSetHelper(false, sopClass) {}

    bool CreateVolume(int32_t columns, int32_t rows, int32_t frames, int32_t bitsStored,
                      const CodedNumberDataType<PixelRepresentation::Enum>&) override {
        calls.push_back("CreateVolume " + std::to_string(columns) + "x" + std::to_string(rows) + "x" +
                        std::to_string(frames) + " " + std::to_string(bitsStored));
        volume.assign(static_cast<std::size_t>(frames), {});
        return true;
    }
    bool SetFrame(unsigned int frameIndex, const void* pixels, int32_t byteCount) override {
        calls.push_back("SetFrame " + std::to_string(frameIndex));
        if (frameIndex >= volume.size() || byteCount < 0)
            return false;
        auto& frame = volume[frameIndex];
        frame.resize(static_cast<std::size_t>(byteCount) / 2);
        std::memcpy(frame.data(), pixels, frame.size() * 2);
        return true;
    }
    bool OnFilterProgress(int32_t done, int32_t total) override {
        progress.push_back({done, total});
        return ++progressCalls != cancelAtProgressCall;
    }
    void OnLoadCompleted() override { calls.push_back("OnLoadCompleted"); }
    void OnLoadFailed(const int32_t& status) override { calls.push_back("OnLoadFailed " + std::to_string(status)); }
    void OnLoadAborted() override { calls.push_back("OnLoadAborted"); }

    std::vector<std::string> calls;
    std::vector<std::pair<int32_t, int32_t>> progress;
    std::vector<std::vector<uint16_t>> volume;
    int progressCalls = 0;
    int cancelAtProgressCall = -1;
};

// The geometry of a CT series to save.
struct CtSeriesSpec {
    double spacing = 0.5;
    double thickness = 0.5;
    std::string seriesUid;                            // empty: the helper's own
    std::vector<double> z;                            // slice positions along z; empty: the helper's own
    std::string orientation = "1\\0\\0\\0\\1\\0";
    double intercept = 0; // with slope 1; none written when 0
    bool isSigned = true;
    bool dicomDir = false; // with the folder's DICOMDIR, the files named by File IDs
    std::string patientId; // empty: none
    std::string studyId;   // empty: none
};

// Saves the voxels as a CT series "<base>1.dcm", "<base>2.dcm", ... (with a DICOMDIR: the File IDs
// the helper names them by); answers the file names in slice order.
inline std::vector<std::string> SaveCtSeries(Voxels& voxels, const std::string& base, const CtSeriesSpec& spec = {},
                                             const TransferSyntax::Enum* syntax = nullptr) {
    SimpleVolumeDataSetHelper helper(true, SOPClass::CTImageStorage);
    const int frameCount = static_cast<int>(voxels.frames.size());
    helper.SetVolumeData(voxels.Buffers(), voxels.rows, voxels.columns, 12, spec.isSigned);
    VolumeDataSetHelper::SpacingList spacing;
    spacing[0].SetValue(spec.spacing);
    spacing[1].SetValue(spec.spacing);
    spacing[2].SetValue(spec.thickness);
    helper.SetVoxelSpacing(spacing);
    VolumeDataSetHelper::OrientationList orientation;
    orientation.FromString(spec.orientation, "\\");
    helper.SetImageOrientation(orientation);
    VolumeDataSetHelper::PositionList centre;
    centre.FromString("0\\0\\0", "\\");
    helper.SetImagePosition(centre);
    PatientDataRow* patient = nullptr;
    if (!spec.patientId.empty() && helper.GetPatientRow(patient))
        patient->m_PatientID = WStringDataType(spec.patientId);
    StudyDataRow* study = nullptr;
    if (!spec.studyId.empty() && helper.GetStudyRow(study))
        study->m_StudyID = WStringDataType(spec.studyId);
    if (!spec.seriesUid.empty()) {
        SeriesDataRow* series = nullptr;
        helper.GetSeriesRow(series);
        series->m_SeriesInstanceUID.SetValue(spec.seriesUid);
    }
    for (std::size_t i = 0; i < spec.z.size() && i < voxels.frames.size(); ++i) {
        VolumeDataSetHelper::PositionList position;
        position.FromString("0\\0\\" + std::to_string(spec.z[i]), "\\");
        helper.SetFramePosition(position, static_cast<unsigned int>(i));
    }
    if (spec.intercept != 0) {
        ModalityLUTDataType lut;
        lut.m_Rescale.m_Intercept.SetValue(spec.intercept);
        lut.m_Rescale.m_Slope.SetValue(1.0);
        helper.SetModalityLut(lut);
    }
    std::vector<std::string> files;
    if (!helper.Save(base, ".dcm", syntax, spec.dicomDir ? &spec.dicomDir : nullptr))
        return files;
    const std::string folder = base.substr(0, base.rfind('/') + 1);
    const std::string name = base.substr(folder.size());
    for (int i = 0; i < frameCount; ++i) {
        const auto number = static_cast<unsigned long>(i + 1);
        files.push_back(spec.dicomDir ? folder + DicomCodecModule::NumberedFileId(name, number, frameCount)
                                      : base + std::to_string(number) + ".dcm");
    }
    return files;
}

} // namespace VolumeTest
