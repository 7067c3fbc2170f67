/*
 * Maps attribute ids to the lower-case names written in XML, through one vocabulary built from a
 * constant table and shared by all callers.
 */
#include "XmlCodec/XmlAttributeId.h"

#include "DataTypes/RowCodeTable.h"
#include "XmlCodec/LowerCaseVocabulary.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

namespace {
struct NameRow {
    const char* name;
};
// Values 0 .. 29.
constexpr NameRow kRows[] = {
    {"Unknown"}, {"Type"},   {"Version"}, {"Id"},     {"Key"},    {"Value"},  {"Meaning"}, {"Status"},
    {"Day"},     {"Month"},  {"Year"},    {"Hour"},   {"Minute"}, {"Second"}, {"Family"},  {"Given"},
    {"Middle"},  {"Suffix"}, {"Prefix"},  {"ISO"},    {"US"},     {"Tag"},    {"VR"},      {"VM"},
    {"Action"},  {"Name"},   {"X"},       {"Y"},      {"Width"},  {"Height"},
};
// A row's position is its id: 19 is Iso, whose row "ISO" is written "iso". Only the count is
// checked here, so new rows must follow the enum's order.
static_assert(sizeof kRows / sizeof kRows[0] == XmlAttributeId::Count, "one row per attribute");
constexpr auto kTable = RowCodeTable<NameRow, &NameRow::name>(kRows);

const LowerCaseVocabulary& Vocabulary() {
    static const LowerCaseVocabulary vocabulary(kTable, XmlAttributeId::Count);
    return vocabulary;
}
} // namespace

const std::string& GetXmlAttributeName(int32_t id) {
    return Vocabulary().Name(id);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
