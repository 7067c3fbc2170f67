#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The element names of the suite's XML documents. Stored in mixed case, written and looked up in
// lower case.
namespace XmlElementId {

enum Enum : int32_t {
    Unknown = 0,
    Vantel,
    String,
    Number,
    Boolean,
    Date,
    Time,
    DateTime,
    Name,
    PhoneticName,
    IdeographicName,
    Teeth,
    Tooth,
    Information,
    Data,
    General,
    Patient,
    Study,
    Series,
    Equipment,
    Instance,
    Instances,
    Image,
    Transfer,
    DicomServer,
    DicomServers,
    FileRepository,
    FileRepositories,
    ImplantLibrary,
    CustomData,
    RawData,
    AcquisitionPano,
    AcquisitionCeph,
    AcquisitionVolume,
    AcquisitionCR,
    AcquisitionIntraOral,
    AcquisitionScanned,
    ProcedureDescription,
    ProcedureCode,
    ProtocolCode,
    Operations,
    Operation,
    Element,
    Sequence,
    Item,
    Conversions,
    Conversion,
    Parameters,
    Options,
    Option,
    Transformations,
    Transformation,
    Modifications,
    Modification,
};

constexpr int32_t Count = 54;

} // namespace XmlElementId

// The lower-case name; an id outside the table gives "unknown". The text lives as long as the process.
const std::string& GetXmlElementName(int32_t id);
// The id whose name equals the text in any case; Unknown for any other text.
XmlElementId::Enum GetXmlElementId(const std::string& name);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
