// One fuzz entry for the data-definition file "AppDataDefs.xml": the bytes read as the file, and the
// sections read applied to the maker and equipment tables, whose built-in rows must keep their codes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Core/MedicalObjects/DataOverload.h"
#include "Core/MedicalObjects/MakerEquipmentTables.h"
#include "FuzzWorkFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const OrvaneTest::FuzzWorkFolder& folder = OrvaneTest::FuzzWorkFolder::Process();
    if (!folder.Write("AppDataDefs.xml", data, size))
        return 0;
    DataOverload::Sections sections;
    if (!DataOverload::ReadFile(folder.File("AppDataDefs.xml"), sections))
        return 0;
    static const MedicalObjectCodeTable builtInMakers = BuildMakerTable({});
    static const MedicalObjectCodeTable builtInEquipment = BuildEquipmentTable({});
    const MedicalObjectCodeTable makers = BuildMakerTable(sections[wxString("Manufacturer")]);
    const MedicalObjectCodeTable equipment = BuildEquipmentTable(sections[wxString("Equipment")]);
    for (const auto& row : builtInMakers)
        if (makers.at(row.first) != row.second)
            __builtin_trap();
    for (const auto& row : builtInEquipment)
        if (equipment.at(row.first) != row.second)
            __builtin_trap();
    return 0;
}
