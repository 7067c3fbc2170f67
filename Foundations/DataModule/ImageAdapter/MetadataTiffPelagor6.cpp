/*
 * Finds the imaging software's record in a TIFF file and turns it into a SOP class and row values.
 * Read comes first: it fills the parsed record and the valid flag, on which GetSOPClass and Apply
 * depend. Apply works out the SOP class itself and uses it to set the series modality. The video
 * camera's device text is shared by all objects of the process and guarded by a mutex, while each
 * object's own record has no lock.
 */
#include "ImageAdapter/MetadataTiffPelagor6.h"

#include <mutex>

#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/IoImageDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/VlImageDataRow.h"
#include "DataTypes/Modality.h"
#include "Tiff/NxDecoderTiff.h"
#include "TraceLog/TextRoutines.h"

namespace Orvane::DataModule::DataAdapterModule::TiffCodecModule {

namespace {

constexpr const char* PrivateCreator = "VANTEL";
constexpr const char* SensorDeviceMark = "Sensa";

// The lock and the text are statics inside functions, so they are built on first use, even when
// that happens during another unit's static initialisation. The text must only be touched while
// this lock is held.
std::mutex& CameraTextLock() {
    static std::mutex lock;
    return lock;
}

std::string& CameraText() {
    static std::string text = "Video Camera";
    return text;
}

// The record's texts were written by the imaging software in the Windows code page.
void SetText(WStringDataType& value, const std::string& text) {
    // Plain ASCII passes as UTF-8. A name ending in the single byte 0xE9 does not, and is read as
    // CP1252, where that byte is an e with an acute accent.
    if (Foundations::TraceLog::IsUtf8(text)) {
        value.SetValue(text);
    } else {
        value.SetValue(text, Encoding::CP1252);
    }
}

void SetBoolean(BooleanDataType& value, std::int32_t number) {
    value.SetValue(number != 0);
}

} // namespace

// The record in info counts only while valid is true; a failed parse may leave it partly filled.
struct MetadataTiffPelagor6::Impl {
    bool valid = false;
    TiffImageInfo info;
};

MetadataTiffPelagor6::MetadataTiffPelagor6() : m_Impl(std::make_unique<Impl>()) {}

MetadataTiffPelagor6::~MetadataTiffPelagor6() = default;

bool MetadataTiffPelagor6::Read(const std::string& path) {
    // Both parts are reset first, so a second Read that fails cannot leave the previous file's
    // record in use.
    m_Impl->valid = false;
    m_Impl->info = TiffImageInfo();
    try {
        NxDecoderTiff decoder(nullptr);
        if (!decoder.OpenFile(path, true)) {
            return false;
        }
        const std::string bytes = decoder.GetText(1);
        if (bytes.empty()) {
            return false;
        }
        m_Impl->valid = m_Impl->info.ReadMetadataRecord(bytes, decoder.width, decoder.height, decoder.bits,
                                                        decoder.channels);
    } catch (...) {
        // An exception from the decoder or the parser is treated as a file without a record, so it
        // never reaches the caller.
        m_Impl->valid = false;
    }
    return m_Impl->valid;
}

bool MetadataTiffPelagor6::IsValid() const {
    return m_Impl->valid;
}

const TiffImageInfo& MetadataTiffPelagor6::GetInfo() const {
    return m_Impl->info;
}

std::string MetadataTiffPelagor6::GetDeviceText() const {
    return m_Impl->info.GetDeviceType();
}

std::string MetadataTiffPelagor6::GetDescriptionText() const {
    return m_Impl->info.GetDeviceText() + m_Impl->info.GetSecondText();
}

void MetadataTiffPelagor6::SetVideoCameraDeviceText(const std::string& text) {
    const std::lock_guard<std::mutex> guard(CameraTextLock());
    CameraText() = text;
}

std::string MetadataTiffPelagor6::GetVideoCameraDeviceText() {
    // The text is returned as a copy made under the lock, so the caller can compare it after the
    // lock is released.
    const std::lock_guard<std::mutex> guard(CameraTextLock());
    return CameraText();
}

SOPClass::Enum MetadataTiffPelagor6::GetSOPClass() const {
    if (!m_Impl->valid) {
        return SOPClass::SecondaryCaptureImageStorage;
    }
    // The answer is worked out anew on each call, so it follows the camera text set at that
    // moment.
    const std::string device = GetDeviceText();
    const std::string camera = GetVideoCameraDeviceText();
    // An empty camera text must not match a record whose device text is also empty. This test
    // comes before the sensor test: if the camera text is "Sensa Cam" and the device text is the
    // same, the image is photographic, not intra-oral.
    if ((!camera.empty() && device == camera) || device == TiffImageInfo::FrameGrabber) {
        return SOPClass::VLPhotographicImageStorage;
    }
    if (device.find(SensorDeviceMark) != std::string::npos) {
        return SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing;
    }
    if (device == TiffImageInfo::GenericPanoramic) {
        return SOPClass::DigitalXRayImageStorage_ForProcessing;
    }
    return SOPClass::SecondaryCaptureImageStorage;
}

bool MetadataTiffPelagor6::Apply(ImageFileRows& rows) const {
    if (!m_Impl->valid) {
        return false;
    }
    // The rows are checked before the first value is written, so a false answer leaves them
    // unchanged. The patient row is not needed.
    if (rows.study == nullptr || rows.series == nullptr || rows.equipment == nullptr || rows.instance == nullptr) {
        return false;
    }
    const TiffImageInfo& info = m_Impl->info;
    date_time when;
    // The date is used only when this is true; otherwise the date fields of the rows keep what
    // they had.
    const bool timed = info.GetAcquisitionDate(when);
    const std::string device = GetDeviceText();
    const std::string description = GetDescriptionText();
    const SOPClass::Enum sopClass = GetSOPClass();

    if (timed) {
        rows.study->m_StudyDateTime.SetValue(when);
    }
    SetText(rows.study->m_StudyDescription, description);

    // This has to come before the contrast mode step at the end, which looks for a PX series.
    if (sopClass == SOPClass::DigitalXRayImageStorage_ForProcessing) {
        rows.series->m_Modality.SetValue(Modality::PX);
    }
    if (timed) {
        rows.series->m_SeriesDateTime.SetValue(when);
    }

    SetText(rows.equipment->m_ManufacturerModelName, device);
    if (auto* dx = dynamic_cast<DxEquipmentDataRow*>(rows.equipment)) {
        // Row spacing is the distance between rows, hence the pixel height; column spacing is the
        // pixel width.
        dx->m_ImagerPixelSpacing[PixelAxes::Row].SetValue(info.GetPixelHeight());
        dx->m_ImagerPixelSpacing[PixelAxes::Column].SetValue(info.GetPixelWidth());
    }

    if (timed) {
        rows.instance->m_InstanceCreationDateTime.SetValue(when);
    }
    auto* image = dynamic_cast<ImageDataRow*>(rows.instance);
    // An instance that is not an image still counts as success: its study, series and equipment
    // values are already in place.
    if (image == nullptr) {
        return true;
    }
    if (timed) {
        image->m_AcquisitionDateTime.SetValue(when);
    }
    SetText(image->m_ImageComments, description);
    auto* io = dynamic_cast<IoImageDataRow*>(image);
    auto* dx = dynamic_cast<DxImageDataRow*>(image);
    // The sequence is reached through each concrete row type, so the types are tried in turn and
    // the first match takes the tooth numbers. Other image rows get none.
    if (info.HasTeeth()) {
        if (auto* vl = dynamic_cast<VlImageDataRow*>(image)) {
            vl->m_PrimaryAnatomicStructureSequence = info.GetToothNumbers();
        } else if (auto* sc = dynamic_cast<ScImageDataRow*>(image)) {
            sc->m_PrimaryAnatomicStructureSequence = info.GetToothNumbers();
        } else if (io != nullptr) {
            io->m_PrimaryAnatomicStructureSequence = info.GetToothNumbers();
        }
    }
    image->m_PrivateCreator.SetValue(PrivateCreator);
    // The settings are taken by position, so the indexes must match the order in which the record
    // holds them. Entries 1 to 7 go to any image row.
    const AcquisitionSettings& block = info.GetAcquisitionSettings();
    image->m_FilterType.SetValue(block[1]);
    image->m_FilterParameters.SetValue(block[2]);
    image->m_VisualizationLUT.SetValue(block[3]);
    image->m_Brightness.SetValue(block[4]);
    image->m_Contrast.SetValue(block[5]);
    image->m_Gamma.SetValue(block[6]);
    SetBoolean(image->m_InverseVideo, block[7]);
    if (io != nullptr) {
        io->m_EnhancedLUT.SetValue(block[0]);
        dx->m_SensorVDarkValue.SetValue(block[8]);
        dx->m_SensorVSatValue.SetValue(block[9]);
    } else if (dx != nullptr && !rows.series->m_Modality.IsNull() &&
               rows.series->m_Modality.GetValue() == Modality::PX) {
        // Reached by a digital X-ray row that is not intra-oral, in a series marked PX above or
        // before the call.
        dx->m_PanoContrastMode.SetValue(1);
    }
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule::TiffCodecModule
