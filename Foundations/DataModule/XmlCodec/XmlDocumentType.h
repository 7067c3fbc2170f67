#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The kinds of the suite's XML documents: the root element's "type", with the comment and the
// version a new document of the kind carries.
namespace XmlDocumentType {

enum Enum : int32_t {
    Unknown = 0,
    Acquisition,
    DicomStore,
    FileCopy,
    DicomServers,
    FileRepositories,
    ProcedureAcquisitionMapping,
    StandardAnnotations,
    Processings2D,
    ImageQualityControl,
    FileOperation,
};

constexpr int32_t Count = 11;

} // namespace XmlDocumentType

// The type whose name equals the text in any case; Unknown for any other text.
XmlDocumentType::Enum GetXmlDocumentType(const std::string& name);
// Outside the table each of these answers for Unknown.
// The name in lower case.
std::string GetXmlDocumentTypeName(int32_t type);
// The description as stored (the comment of a new document).
std::string GetXmlDocumentTypeDescription(int32_t type);
// "0.0" for Unknown, "1.0" for every other type.
std::string GetXmlDocumentVersion(int32_t type);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
