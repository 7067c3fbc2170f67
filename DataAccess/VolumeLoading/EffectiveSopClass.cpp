/*
 * Decides which SOP class a DICOM file is treated as, starting from the declared one and
 * overriding it for one scanner model's secondary captures. The path overload opens the file,
 * passes it to the overload for an open file, which holds the rule, and closes it again.
 */
#include "VolumeLoading/EffectiveSopClass.h"

#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/WStringDataType.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "Dictionary/DicomAttributeId.h"

#include <memory>

namespace VeloCore::Dicom {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using DicomCodecModule::DicomAttributeId;

namespace {

// A null text matches nothing, so a file without the attribute never meets the scanner condition.
bool Is(const WStringDataType& text, const char* expected) {
    return !text.IsNull() && text.GetValue(Encoding::UTF8) == expected;
}

} // namespace

SOPClass::Enum GetEffectiveSopClass(const std::string& path) {
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
    auto* file = dynamic_cast<DicomCodecModule::DicomFileDataAdapter*>(adapter.get());
    // The cast gives null for a missing adapter as well as one of another type; a failed open
    // still goes through Close.
    if (file == nullptr || !file->OpenWithCharacterSet()) {
        if (file != nullptr)
            file->Close(nullptr);
        return SOPClass::Unknown;
    }
    // Kept in a variable because the attributes have to be read before the file is closed.
    const SOPClass::Enum answer = GetEffectiveSopClass(*file);
    file->Close(nullptr);
    return answer;
}

SOPClass::Enum GetEffectiveSopClass(DicomCodecModule::DicomFileDataAdapter& openFile) {
    CodedStringDataType<SOPClass::Enum> sopClass;
    WStringDataType manufacturer;
    WStringDataType model;
    openFile.ReadElementValue(DicomAttributeId::SOPClassUID, sopClass, nullptr);
    openFile.ReadElementValue(DicomAttributeId::Manufacturer, manufacturer, nullptr);
    openFile.ReadElementValue(DicomAttributeId::ManufacturersModelName, model, nullptr);
    SOPClass::Enum answer = sopClass.IsNull() ? SOPClass::Unknown : sopClass.GetValue();
    if (answer == SOPClass::SecondaryCaptureImageStorage && Is(manufacturer, "Imtec Imaging, LLC.") &&
        Is(model, "ILUMA CT")) {
        // The declared class is dropped first, so the answer stays Unknown unless the loop finds
        // evidence of a CT acquisition.
        answer = SOPClass::Unknown;
        for (const DicomAttributeId id :
             {DicomAttributeId::KVP, DicomAttributeId::SliceThickness, DicomAttributeId::ExposureTime,
              DicomAttributeId::DistanceSourceToPatient, DicomAttributeId::SliceLocation}) {
            // Presence alone counts, the value is not read, and one attribute of the five is
            // enough: a file with only Slice Location becomes CT.
            if (openFile.HasElement(id, nullptr)) {
                answer = SOPClass::CTImageStorage;
                break;
            }
        }
    }
    return answer;
}

} // namespace VeloCore::Dicom
