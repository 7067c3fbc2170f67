// One fuzz entry for a personal implant archive, as the import of a folder reads it: the bytes as a
// file named like an archive, its catalogue entries taken and what gave none kept as problems. Every
// entry taken is a ".xml" entry of that file, and every problem names the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/log.h>

#include "FuzzWorkFolder.h"
#include "Web/ImplantFileList.h"

using ImplantLibrary::ImplantFileList;

namespace {

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    const OrvaneTest::FuzzWorkFolder& work = OrvaneTest::FuzzWorkFolder::Process();
    const std::string archive = work.File("input.zip");
    if (!work.Write("input.zip", data, size)) {
        __builtin_trap();
    }
    ImplantFileList list;
    if (!list.AddZipEntries(archive)) {
        __builtin_trap();
    }
    for (const ImplantFileList::Entry& entry : list.Entries()) {
        if (entry.file != archive || entry.name.size() < 4 ||
            entry.name.compare(entry.name.size() - 4, 4, ".xml") != 0) {
            __builtin_trap();
        }
    }
    for (const ImplantFileList::Problem& problem : list.Problems()) {
        if (!StartsWith(problem.name, archive) || problem.reason.empty()) {
            __builtin_trap();
        }
    }
    // A file gives entries or says why it gave none.
    if (list.Entries().empty() && list.Problems().empty()) {
        __builtin_trap();
    }
    return 0;
}
