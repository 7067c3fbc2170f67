#include "XmlCodec/XmlKey.h"

#include <array>
#include <map>

#include "Common/TextHelpers.h"
#include "DataTypes/RowCodeTable.h"
#include "XmlCodec/XmlElementId.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

namespace {
struct KeyRow {
    const char* name;
    int32_t element;
};
using E = XmlElementId::Enum;
// Values 0 .. 124, each with the row element it belongs to.
constexpr KeyRow kRows[] = {
    {"Unknown", E::Unknown},
    {"Guid", E::Transfer},
    {"Status", E::Transfer},
    {"Code", E::Transfer},
    {"Message", E::Transfer},
    {"SubmissionDate", E::Transfer},
    {"LastAttemptDate", E::Transfer},
    {"UserID", E::Transfer},
    {"HostName", E::Transfer},
    {"Description", E::Transfer},
    {"Count", E::Transfer},
    {"Success", E::Transfer},
    {"Warning", E::Transfer},
    {"Error", E::Transfer},
    {"Guid", E::DicomServer},
    {"UserName", E::DicomServer},
    {"Description", E::DicomServer},
    {"Enabled", E::DicomServer},
    {"CallingAeTitle", E::DicomServer},
    {"CalledAeTitle", E::DicomServer},
    {"CalledHostName", E::DicomServer},
    {"CalledPortNumber", E::DicomServer},
    {"VerificationSupported", E::DicomServer},
    {"VerificationRequired", E::DicomServer},
    {"ModalityWorklistSupported", E::DicomServer},
    {"QueryRetrieveSupported", E::DicomServer},
    {"StorageSupported", E::DicomServer},
    {"InDistributionList", E::DicomServer},
    {"XRay3DSupported", E::DicomServer},
    {"VerboseTracing", E::DicomServer},
    {"DebugTracing", E::DicomServer},
    {"ConnectionTimeout", E::DicomServer},
    {"ResponseTimeout", E::DicomServer},
    {"Guid", E::FileRepository},
    {"UserName", E::FileRepository},
    {"Description", E::FileRepository},
    {"Enabled", E::FileRepository},
    {"Location", E::FileRepository},
    {"InDistributionList", E::FileRepository},
    {"XRay3DSupported", E::FileRepository},
    {"Name", E::Patient},
    {"ID", E::Patient},
    {"BirthDate", E::Patient},
    {"Sex", E::Patient},
    {"OtherID", E::Patient},
    {"UID", E::Study},
    {"Date", E::Study},
    {"ID", E::Study},
    {"AccessionNumber", E::Study},
    {"Description", E::Study},
    {"Physician", E::Study},
    {"Modality", E::Series},
    {"UID", E::Series},
    {"Number", E::Series},
    {"Date", E::Series},
    {"Description", E::Series},
    {"Manufacturer", E::Equipment},
    {"InstitutionName", E::Equipment},
    {"InstitutionAddress", E::Equipment},
    {"StationName", E::Equipment},
    {"DepartmentName", E::Equipment},
    {"ModelName", E::Equipment},
    {"DeviceSerialNumber", E::Equipment},
    {"SoftwareVersions", E::Equipment},
    {"ScDeviceID", E::Equipment},
    {"ScDeviceManufacturer", E::Equipment},
    {"ScDeviceModelName", E::Equipment},
    {"ScDeviceSoftwareVersions", E::Equipment},
    {"Class", E::Instance},
    {"UID", E::Instance},
    {"Date", E::Instance},
    {"Number", E::Instance},
    {"TransferSyntax", E::Instance},
    {"Syntax", E::Instance},
    {"Status", E::Instance},
    {"File", E::Instance},
    {"Family", E::Instance},
    {"Comments", E::Image},
    {"NumberOfFrames", E::Image},
    {"RepresentativeFrameIndex", E::Image},
    {"SamplesPerPixel", E::Image},
    {"PhotometricInterpretation", E::Image},
    {"Rows", E::Image},
    {"Columns", E::Image},
    {"BitsStored", E::Image},
    {"BitsAllocated", E::Image},
    {"PatientOrientation", E::Image},
    {"KVP", E::Image},
    {"XRayTubeCurrent", E::Image},
    {"ExposureTime", E::Image},
    {"RelativeXRayExposure", E::Image},
    {"AreaDoseProduct", E::Image},
    {"DoseWidthProduct", E::Image},
    {"Date", E::Image},
    {"ProgramNumber", E::Image},
    {"FrameType", E::Image},
    {"Type", E::Image},
    {"Family", E::Image},
    {"SubFamily", E::Image},
    {"HasAnnotations", E::Image},
    {"CaptureMode", E::Image},
    {"ToothSurface", E::Image},
    {"HolderType", E::Image},
    {"HolderPosition", E::Image},
    {"ImagerPixelSpacing", E::Image},
    {"PixelSpacing", E::Image},
    {"AnatomicRegion", E::Image},
    {"AnatomicRegionModifiers", E::Image},
    {"Laterality", E::Image},
    {"DicomType", E::Image},
    {"ProcedureId", E::ProcedureDescription},
    {"StepId", E::ProcedureDescription},
    {"CodeValue", E::ProcedureCode},
    {"CodingSchemeDesignator", E::ProcedureCode},
    {"CodingSchemeVersion", E::ProcedureCode},
    {"CodeMeaning", E::ProcedureCode},
    {"CodeValue", E::ProtocolCode},
    {"CodingSchemeDesignator", E::ProtocolCode},
    {"CodingSchemeVersion", E::ProtocolCode},
    {"CodeMeaning", E::ProtocolCode},
    {"3DScanObject", E::CustomData},
    {"3DScanMode", E::CustomData},
    {"3DFunctionalMode", E::CustomData},
    {"3DNbVolumesToStitch", E::CustomData},
    {"ReferencedSeriesUID", E::CustomData},
};
static_assert(sizeof kRows / sizeof kRows[0] == XmlKey::Count, "one row per key");
constexpr auto kTable = RowCodeTable<KeyRow, &KeyRow::name>(kRows);

// One map per element, from lower-cased key text to key. Built on the first lookup, once even when
// threads ask together.
using KeyMaps = std::array<std::map<std::string, XmlKey::Enum>, XmlElementId::Count>;
const KeyMaps& Maps() {
    static const KeyMaps maps = [] {
        KeyMaps built;
        built[XmlElementId::Unknown].emplace(GetXmlKeyName(XmlKey::Unknown), XmlKey::Unknown);
        for (int32_t key = 1; key < XmlKey::Count; ++key) {
            built[static_cast<std::size_t>(kRows[key].element)].emplace(GetXmlKeyName(key),
                                                                        static_cast<XmlKey::Enum>(key));
        }
        return built;
    }();
    return maps;
}
} // namespace

std::string GetXmlKeyName(int32_t key) {
    return ToLower(kTable.ToName(key));
}

XmlKey::Enum FindXmlKey(int32_t element, const std::string& text) {
    const KeyMaps& maps = Maps();
    const auto& map = maps[static_cast<uint32_t>(element) < maps.size() ? static_cast<std::size_t>(element) : 0];
    const auto found = map.find(ToLower(text));
    return found != map.end() ? found->second : XmlKey::Unknown;
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
