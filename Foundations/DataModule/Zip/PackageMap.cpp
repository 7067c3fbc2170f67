/*
 * Keeps a package's entries in one ordered map, which the lookups, listings, visits and file
 * transfers all work on. Both listings and ForEach walk that map in the same order, so names and
 * contents listed without a change in between match by index. Loading an entry from a file goes
 * through Set and follows its rule for names already present.
 */
#include "Zip/PackageMap.h"

#include <map>

#include "FileUtils/FileToMemory.h"
#include "FileUtils/MemoryToFile.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

struct PackageMap::Impl {
    // std::string orders its bytes as unsigned characters: ascending byte order.
    std::map<std::string, std::string> entries;
};

PackageMap::PackageMap() : m_Impl(std::make_unique<Impl>()) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
PackageMap::~PackageMap() = default;

bool PackageMap::Has(const std::string& name) const {
    return m_Impl->entries.count(name) != 0;
}

void PackageMap::Get(const std::string& name, std::string& content) const {
    const auto found = m_Impl->entries.find(name);
    if (found != m_Impl->entries.end()) {
        content = found->second;
    } else {
        content.clear();
    }
}

bool PackageMap::Set(const std::string& name, const std::string& content) {
    // emplace does nothing when the name exists: after Set("a", "1") and Set("a", "2"), Get gives
    // "1". To replace content, call Remove first.
    m_Impl->entries.emplace(name, content);
    return true;
}

bool PackageMap::Remove(const std::string& name) {
    return m_Impl->entries.erase(name) != 0;
}

void PackageMap::Clear() {
    m_Impl->entries.clear();
}

std::size_t PackageMap::Count() const {
    return m_Impl->entries.size();
}

void PackageMap::ListNames(std::vector<std::string>& names) const {
    names.clear();
    for (const auto& entry : m_Impl->entries) {
        names.push_back(entry.first);
    }
}

void PackageMap::ListContents(std::vector<std::string>& contents) const {
    contents.clear();
    for (const auto& entry : m_Impl->entries) {
        contents.push_back(entry.second);
    }
}

bool PackageMap::ForEach(CallbackHandler& handler) const {
    if (!handler.Begin()) {
        return false;
    }
    for (const auto& [name, content] : m_Impl->entries) {
        if (!handler.Entry(name, content)) {
            // A visit that has begun is ended even when cut short; End's answer is dropped, as the
            // result is already false.
            handler.End();
            return false;
        }
    }
    return handler.End();
}

bool PackageMap::SaveEntryToFile(const std::string& name, const std::string& filePath) const {
    const auto found = m_Impl->entries.find(name);
    // The writer takes a 32-bit size; without this limit the cast below would turn 4294967296
    // bytes into 0.
    if (found == m_Impl->entries.end() || found->second.empty() || found->second.size() > UINT32_MAX) {
        return false;
    }
    return FileUtilsUTF8::MemoryToFile(found->second.data(), static_cast<uint32_t>(found->second.size()))
        .Write(filePath);
}

bool PackageMap::LoadEntryFromFile(const std::string& name, const std::string& filePath) {
    FileUtilsUTF8::FileToMemory file;
    if (!file.Read(filePath, false)) {
        return false;
    }
    // Built from pointer and size, so zero bytes do not cut the content short.
    return Set(name, std::string(reinterpret_cast<const char*>(file.GetData()), file.GetSize()));
}

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
