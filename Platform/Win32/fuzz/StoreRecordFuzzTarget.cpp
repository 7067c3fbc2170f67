// One fuzz entry for the reader of the stores' records: any bytes as a record in a folder of the run's
// own, "@HOST@" and "@BOOT@" read as this workstation and its boot (so that a record of a store gone is
// reached), swept: every entry handed to the store lies inside the folder, and nothing is removed but the
// record itself (the store lets nothing go).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorkFolder.h"
#include "Win32/ProcessIdentity.h"
#include "Win32/StoreRecord.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const OrvaneTest::FuzzWorkFolder& folder = OrvaneTest::FuzzWorkFolder::Process();
    folder.Empty();
    std::string text(reinterpret_cast<const char*>(data), size);
    ReplaceAll(text, "@HOST@", Platform::Win32::HostName());
    ReplaceAll(text, "@BOOT@", Platform::Win32::BootId());
    if (!folder.Write(".Store.Fuzz01.record", text.data(), text.size()) ||
        !OrvaneTest::FuzzWorkFolder::WriteFile(folder.File("kept.xml"), "k", 1))
        return 0;
    const std::string root = folder.Path() + "/";
    // Below the folder, by names that are neither empty, "." nor "..".
    const auto inside = [&root](const std::string& path) {
        if (path.size() <= root.size() || path.compare(0, root.size(), root) != 0)
            return false;
        const std::string below = path.substr(root.size()) + "/";
        for (std::size_t start = 0, end; (end = below.find('/', start)) != std::string::npos; start = end + 1) {
            const std::string part = below.substr(start, end - start);
            if (part.empty() || part == "." || part == "..")
                return false;
        }
        return true;
    };
    const int removed = Platform::Win32::StoreRecord::RemoveLeftovers(
        folder.Path(), "files", [&](const Platform::Win32::StoreRecord::Entry& entry) {
            if (!inside(entry.path) || (!entry.to.empty() && !inside(entry.to)))
                __builtin_trap(); // a record never names a place outside its folder
            return false;
        });
    if (removed != 0)
        __builtin_trap();
    for (const std::string& name : folder.Names())
        if (name == "kept.xml")
            return 0;
    __builtin_trap(); // a file the store let not go was removed
}
