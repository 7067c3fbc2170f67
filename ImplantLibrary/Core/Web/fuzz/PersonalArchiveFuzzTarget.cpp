// One fuzz entry for a personal implant archive, as the import of a folder reads it: the bytes as a
// file named like an archive, its catalogue entries handed on one at a time and what gave none as
// problems, each text let go of before the next entry is read (an archive of many honest entries must
// not make the walk hold them all). Every entry handed on is a ".xml" entry of that file, every problem
// names the file, and the shares handed on never make more than the whole.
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
    bool any = false;
    double shares = 0.0;
    ImplantFileList::Visitor visit;
    visit.source = [&](ImplantFileList::Entry& entry, double share) {
        if (entry.file != archive || entry.name.size() < 4 ||
            entry.name.compare(entry.name.size() - 4, 4, ".xml") != 0 || !(share >= 0.0)) {
            __builtin_trap();
        }
        any = true;
        shares += share;
    };
    visit.problem = [&](const ImplantFileList::Problem& problem, double share) {
        if (!StartsWith(problem.name, archive) || problem.reason.empty() || !(share >= 0.0)) {
            __builtin_trap();
        }
        any = true;
        shares += share;
    };
    if (!ImplantFileList::VisitZipEntries(archive, visit)) {
        __builtin_trap();
    }
    // A file gives entries or says why it gave none.
    if (!any || shares > 1.0 + 1e-9) {
        __builtin_trap();
    }
    return 0;
}
