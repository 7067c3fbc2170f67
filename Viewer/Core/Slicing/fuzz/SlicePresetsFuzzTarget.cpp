// One fuzz entry for the slicing presets files ("SlicePresets.xml" and the exported "preset.xml"
// files): the bytes read as such a file, written back whole and with one slice type's filter, and the
// written file read again, which must give the same file once more.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "Core/Slicing/PersistentSlicePresets.h"
#include "FuzzWorkFolder.h"

using VeloCore::SlicingTool::PersistentSlicePresets;
using VeloCore::SlicingTool::Presets;

namespace {

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const OrvaneTest::FuzzWorkFolder& folder = OrvaneTest::FuzzWorkFolder::Process();
    const std::string input = folder.File("input.xml");
    const std::string first = folder.File("first.xml");
    const std::string second = folder.File("second.xml");
    if (!folder.Write("input.xml", data, size))
        return 0;
    Presets read;
    if (!PersistentSlicePresets::Read(input, read))
        return 0;
    // What was written reads back into what writes the same file again.
    Presets again;
    if (!PersistentSlicePresets::Write(read, first, 0) || !PersistentSlicePresets::Read(first, again) ||
        !PersistentSlicePresets::Write(again, second, 0) ||
        Contents(first) != Contents(second))
        __builtin_trap();
    for (const auto& [tabKind, tab] : read.GetTabs())
        for (const auto& [sliceType, record] : tab)
            PersistentSlicePresets::Write(read, second, sliceType);
    return 0;
}
