// One fuzz entry for what is read of outside zip archives: the bytes as an archive in memory (listed,
// read whole, each entry read with the corpus's password, deciphered where enciphered, and each entry read
// on its own), and as a package file filled into a patient data set, unpacked into a folder of its own
// and added to. Whatever the bytes, nothing may land outside that folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "DataSet/PatientDataSet.h"
#include "FuzzWorkFolder.h"
#include "Zip/ZipArchiveReader.h"
#include "Zip/ZipDataAdapter.h"
#include "Zip/ZipEntryName.h"
#include "Zip/ZipFunctions.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using namespace Orvane::DataModule::DataAdapterModule::ZipModule;

namespace {
const OrvaneTest::FuzzWorkFolder& Work() {
    return OrvaneTest::FuzzWorkFolder::Process();
}

// The work folder holds the input, and "out" with what was unpacked, and nothing else.
void CheckNothingOutside() {
    for (const std::string& name : Work().Names()) {
        if (name != "input.zip" && name != "out") {
            __builtin_trap();
        }
    }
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
        // The password of the corpus's enciphered entries (scripts/make-zip-corpus.py).
        for (const std::string& name : names) {
            reader.ReadEntry(name, "fuzz#Key1", content);
        }
        // Entry by entry: only a safe name gives bytes.
        std::vector<ZipEntryRead> each;
        reader.ReadEach(each);
        for (const ZipEntryRead& entry : each) {
            if ((entry.outcome == ZipEntryRead::Outcome::Read && !IsSafeZipEntryName(entry.name)) ||
                (entry.outcome != ZipEntryRead::Outcome::Read && !entry.content.empty())) {
                __builtin_trap();
            }
        }
    }

    const std::string input = Work().File("input.zip");
    if (!Work().Write("input.zip", bytes.data(), bytes.size())) {
        __builtin_trap();
    }
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    ZipDataAdapter adapter(input);
    const int32_t loadOptions = 0x2;
    adapter.Fill(dataSet, instances, &loadOptions, nullptr, nullptr, nullptr, nullptr);
    ExtractZip(input, Work().File("out"));
    AddZipEntry(input, "added", 5, "added.txt");
    CheckNothingOutside();
    Work().Empty();
    return 0;
}
