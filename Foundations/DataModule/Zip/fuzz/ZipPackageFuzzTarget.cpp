// One fuzz entry for what is read of outside zip archives: the bytes as an archive in memory (listed and
// read whole), and as a package file filled into a patient data set, unpacked into a folder of its own
// and added to. Whatever the bytes, nothing may land outside that folder.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "DataSet/PatientDataSet.h"
#include "Win32/FileReplace.h"
#include "Zip/ZipArchiveReader.h"
#include "Zip/ZipDataAdapter.h"
#include "Zip/ZipFunctions.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using namespace Orvane::DataModule::DataAdapterModule::ZipModule;

namespace {
// A work folder made once under a name nobody can guess: the input file and the folder it is unpacked
// into live in it; both are removed after each input and the folder at exit.
std::string g_Work;

void RemoveTree(const std::string& path) {
    if (DIR* folder = opendir(path.c_str())) {
        while (const dirent* entry = readdir(folder)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                RemoveTree(path + "/" + name);
            }
        }
        closedir(folder);
        rmdir(path.c_str());
    } else {
        unlink(path.c_str());
    }
}

const std::string& Work() {
    if (g_Work.empty()) {
        const char* base = getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/zipfuzz-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) == nullptr) {
            __builtin_trap();
        }
        g_Work = name.data();
        std::atexit([] { RemoveTree(g_Work); });
    }
    return g_Work;
}

// The work folder holds the input, and "out" with what was unpacked, and nothing else.
void CheckNothingOutside() {
    DIR* folder = opendir(Work().c_str());
    if (folder == nullptr) {
        __builtin_trap();
    }
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && name != "input.zip" && name != "out") {
            __builtin_trap();
        }
    }
    closedir(folder);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        ZipArchiveReader reader(bytes);
        std::vector<std::string> names;
        std::vector<std::pair<std::string, std::string>> entries;
        reader.ListNames(names);
        reader.ReadAll(entries);
        uint64_t entrySize = 0;
        reader.GetEntrySize("patient.xml", entrySize);
        std::string content;
        reader.ReadEntry("INSTANCE.XML", content);
    }

    const std::string input = Work() + "/input.zip";
    if (!Platform::Win32::ReplaceFileContents(input, bytes)) {
        __builtin_trap();
    }
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    ZipDataAdapter adapter(input);
    const int32_t loadOptions = 0x2;
    adapter.Fill(dataSet, instances, &loadOptions, nullptr, nullptr, nullptr, nullptr);
    ExtractZip(input, Work() + "/out");
    AddZipEntry(input, "added", 5, "added.txt");
    CheckNothingOutside();
    RemoveTree(Work() + "/out");
    unlink(input.c_str());
    return 0;
}
