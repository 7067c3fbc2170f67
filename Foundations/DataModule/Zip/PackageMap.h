#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

// A package held whole in memory: entries by name (byte strings, ascending byte order, unique), each
// with its content (bytes, zero bytes included). A subclass loads and saves it.
class PackageMap {
public:
    // A visitor over the entries in table order.
    class CallbackHandler {
    public:
        virtual ~CallbackHandler() = default;
        virtual bool Begin() { return true; }
        virtual bool Entry(const std::string& name, const std::string& content) = 0;
        virtual bool End() { return true; }
    };

    PackageMap();
    virtual ~PackageMap();
    PackageMap(const PackageMap&) = delete;
    PackageMap& operator=(const PackageMap&) = delete;

    virtual bool Load(const std::string& path) = 0;
    virtual bool Save(const std::string& path) = 0;

    bool Has(const std::string& name) const;
    // The content of the entry; emptied when there is none.
    void Get(const std::string& name, std::string& content) const;
    // Adds the entry; an entry of that name already there keeps its content (the first content set
    // wins). Always true.
    bool Set(const std::string& name, const std::string& content);
    // False when there is no such entry.
    bool Remove(const std::string& name);
    void Clear();
    std::size_t Count() const;
    // Emptied first, then every name (content) in table order.
    void ListNames(std::vector<std::string>& names) const;
    void ListContents(std::vector<std::string>& contents) const;
    // Begin; when it answers true, Entry for each entry until one answers false (then End, and false);
    // after the last entry, End's answer.
    bool ForEach(CallbackHandler& handler) const;
    // The content of the entry written as a whole file; false for a missing or empty entry.
    bool SaveEntryToFile(const std::string& name, const std::string& filePath) const;
    // A whole file's bytes set under the name; false for a missing or empty file.
    bool LoadEntryFromFile(const std::string& name, const std::string& filePath);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
