// A converter configuration of unknown origin: as one file's text, and as the files of a folder the
// C library reads, then the listings made of it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "CharSet/GconvConfiguration.h"
#include "FuzzWorkFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static OrvaneTest::FuzzWorkFolder folder;
    static const bool made = [] {
        std::error_code error;
        return !folder.Path().empty() &&
               std::filesystem::create_directories(folder.File("gconv-modules.d"), error);
    }();
    if (!made || !folder.Write("gconv-modules", data, size) ||
        !folder.Write("gconv-modules.d/more.conf", data, size))
        return 0;
    Orvane::DataModule::GconvConfiguration text;
    text.ReadText(std::string(reinterpret_cast<const char*>(data), size));
    text.GetNames();
    text.GetAliasGroups();
    Orvane::DataModule::GconvConfiguration files;
    files.ReadFolder(folder.Path());
    files.AddBuiltIns();
    files.GetNames();
    files.GetAliasGroups();
    return 0;
}
