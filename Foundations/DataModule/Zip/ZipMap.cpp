#include "Zip/ZipMap.h"

#include <utility>
#include <vector>

#include "Zip/ZipArchiveReader.h"
#include "Zip/ZipFunctions.h"
#include "Zip/ZipSaveCallbackHandler.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

ZipMap::ZipMap() = default;

ZipMap::~ZipMap() = default;

bool ZipMap::Load(const std::string& path) {
    Clear();
    std::string bytes;
    if (!ReadZipArchiveFile(path, bytes)) {
        return false;
    }
    ZipArchiveReader reader(std::move(bytes));
    // The names are checked before any entry is taken; then each entry is read where the listing
    // stands, so that names alike but for their case keep their own bytes.
    std::vector<std::string> names;
    std::vector<std::pair<std::string, std::string>> entries;
    const bool read = reader.IsOpen() && reader.ListNames(names) && reader.ReadAll(entries);
    for (const auto& [name, content] : entries) {
        Set(name, content);
    }
    return read;
}

bool ZipMap::Save(const std::string& path) {
    ZipSaveCallbackHandler handler(path);
    return ForEach(handler);
}

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
