/*
 * Translates between element ids and the lower-case names used in XML, in both directions. Writers
 * ask for the name of an id and readers for the id of a name; both go to one vocabulary built from
 * the constant table, so the two directions cannot disagree.
 */
#include "XmlCodec/XmlElementId.h"

#include "DataTypes/RowCodeTable.h"
#include "XmlCodec/LowerCaseVocabulary.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

namespace {
struct NameRow {
    const char* name;
};
// Values 0 .. 53, stored as the documents have always spelt them before lower-casing.
constexpr NameRow kRows[] = {
    {"Unknown"},         {"Vantel"},          {"String"},           {"Number"},
    {"Boolean"},         {"Date"},            {"Time"},             {"DateTime"},
    {"Name"},            {"PhoneticName"},    {"IdeographicName"},  {"Teeth"},
    {"Tooth"},           {"Information"},     {"Data"},             {"General"},
    {"Patient"},         {"Study"},           {"Series"},           {"Equipment"},
    {"Instance"},        {"Instances"},       {"Image"},            {"Transfer"},
    {"DicomServer"},     {"DicomServers"},    {"FileRepository"},   {"FileRepositories"},
    {"ImplantLibrary"},  {"CustomData"},      {"RawData"},          {"AcquisitionPano"},
    {"AcquisitionCeph"}, {"AcquisitionVolume"}, {"AcquisitionCR"},  {"AcquisitionIntraOral"},
    {"AcquisitionScanned"}, {"ProcedureDescription"}, {"ProcedureCode"}, {"ProtocolCode"},
    {"Operations"},      {"Operation"},       {"Element"},          {"Sequence"},
    {"Item"},            {"Conversions"},     {"Conversion"},       {"Parameters"},
    {"Options"},         {"Option"},          {"Transformations"},  {"Transformation"},
    {"Modifications"},   {"Modification"},
};
// Ids are positions in the table, so a row inserted in the middle shifts the ids after it and
// needs its enum value at the same place. This check notices a missing row, not a misplaced one.
static_assert(sizeof kRows / sizeof kRows[0] == XmlElementId::Count, "one row per element");
constexpr auto kTable = RowCodeTable<NameRow, &NameRow::name>(kRows);

// Built on the first lookup, once even when threads ask together.
const LowerCaseVocabulary& Vocabulary() {
    static const LowerCaseVocabulary vocabulary(kTable, XmlElementId::Count);
    return vocabulary;
}
} // namespace

const std::string& GetXmlElementName(int32_t id) {
    return Vocabulary().Name(id);
}

// For example "DICOMSERVER" and "dicomserver" both give 24, DicomServer. The text "unknown" gives
// 0 just as an unlisted name does, so the result does not tell the two apart.
XmlElementId::Enum GetXmlElementId(const std::string& name) {
    return static_cast<XmlElementId::Enum>(Vocabulary().Find(name));
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
