/*
 * Holds the fixed table of document kinds and answers for a kind's name, description and version.
 * Names go through a lower-case vocabulary, which also finds a type from a text in any case, while
 * descriptions and versions come from the rows as they are stored.
 */
#include "XmlCodec/XmlDocumentType.h"

#include "DataTypes/RowCodeTable.h"
#include "XmlCodec/LowerCaseVocabulary.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

namespace {
struct DocumentTypeRow {
    const char* name;
    const char* description;
    const char* version;
};
// Values 0 .. 10.
constexpr DocumentTypeRow kRows[] = {
    {"Unknown", "Unknown Vantel XML document type", "0.0"},
    {"Acquisition", "Acquisition SDK", "1.0"},
    {"DicomStore", "DICOM Store Request", "1.0"},
    {"FileCopy", "File Copy Request", "1.0"},
    {"DicomServers", "DICOM Server database", "1.0"},
    {"FileRepositories", "File Repository database", "1.0"},
    {"ProcedureAcquisitionMapping", "Procedure Acquisition Mapping configuration file", "1.0"},
    {"StandardAnnotations", "Simple annotations associated to an image", "1.0"},
    {"Processings2D", "2D image processings to be applied to an image", "1.0"},
    {"ImageQualityControl", "Configuration of the Image Quality Control Software", "1.0"},
    {"FileOperation", "Various operations applicable on a DICOM image file", "1.0"},
};
// The count is checked but not the order: two rows swapped by mistake would still compile and give
// both types each other's name, description and version.
static_assert(sizeof kRows / sizeof kRows[0] == XmlDocumentType::Count, "one row per type");
// Outside the table every column answers for Unknown.
constexpr auto kNames = RowCodeTable<DocumentTypeRow, &DocumentTypeRow::name>(kRows);
// Both fallbacks are set to the first row's description, so that an id such as 11, one past the
// last row, gets a description and not a name.
constexpr auto kDescriptions = RowCodeTable<DocumentTypeRow, &DocumentTypeRow::description>(kRows)
                                   .UnknownName(kRows[0].description)
                                   .UnlistedName(kRows[0].description);

const LowerCaseVocabulary& Vocabulary() {
    static const LowerCaseVocabulary vocabulary(kNames, XmlDocumentType::Count);
    return vocabulary;
}
} // namespace

XmlDocumentType::Enum GetXmlDocumentType(const std::string& name) {
    return static_cast<XmlDocumentType::Enum>(Vocabulary().Find(name));
}

std::string GetXmlDocumentTypeName(int32_t type) {
    return Vocabulary().Name(type);
}

std::string GetXmlDocumentTypeDescription(int32_t type) {
    return kDescriptions.ToName(type);
}

std::string GetXmlDocumentVersion(int32_t type) {
    // The lookup gives the whole row, so the name table serves for the version too. Type 4 finds
    // the "DicomServers" row and gives "1.0"; type 11 finds none and gives "0.0".
    const DocumentTypeRow* row = kNames.Find(type);
    return row != nullptr ? row->version : kRows[0].version;
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
