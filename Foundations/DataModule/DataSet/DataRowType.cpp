#include "DataSet/DataRowType.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule {

namespace {
// Shown and logged as they stand; the text of 33 keeps the spelling the system has always shown.
constexpr CodeRow kRows[] = {
    {nullptr, "Unknown"},
    {nullptr, "Patient"},
    {nullptr, "Study"},
    {nullptr, "Series"},
    {nullptr, "DX Series"},
    {nullptr, "IO Series"},
    {nullptr, "CT Series"},
    {nullptr, "CR Series"},
    {nullptr, "SC Series"},
    {nullptr, "X-Ray 3D Craniofacial Series"},
    {nullptr, "Presentation State Series"},
    {nullptr, "Encapsulated PDF Series"},
    {nullptr, "Equipment"},
    {nullptr, "DX Equipment"},
    {nullptr, "SC Equipment"},
    {nullptr, "Encapsulated PDF Equipment"},
    {nullptr, "General Instance"},
    {nullptr, "General Image"},
    {nullptr, "DX Image"},
    {nullptr, "IO Image"},
    {nullptr, "CT Image"},
    {nullptr, "SC Image"},
    {nullptr, "VL Image"},
    {nullptr, "CR Image"},
    {nullptr, "X-Ray 3D Craniofacial Image"},
    {nullptr, "Presentation State"},
    {nullptr, "Grayscale Presentation State"},
    {nullptr, "Raw Data"},
    {nullptr, "General Encapsulated Document"},
    {nullptr, "Encapsulated PDF Document"},
    {nullptr, "Dicom Server"},
    {nullptr, "File Repository"},
    {nullptr, "Transfer"},
    {nullptr, "Generam Report"},
    {nullptr, "Vantel Report"},
    {nullptr, "Implant Brand"},
    {nullptr, "Implant Manufacturer"},
    {nullptr, "Implant Model"},
};
static_assert(sizeof kRows / sizeof kRows[0] == DataRowType::ImplantModel + 1, "one text per type");

constexpr auto kTable = RowCodeTable(kRows).UnlistedName("");
} // namespace

std::string DataRowTypeToString(int32_t type) {
    return kTable.ToName(type);
}

} // namespace Orvane::DataModule
