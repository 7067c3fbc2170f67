#pragma once

#include <memory>
#include <string>

#include "Zip/PackageMap.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

// Writes the entries a package hands it as a zip archive at its path. The archive is put together in
// memory and written to a temporary file beside the path; only when that file is complete does the
// package at the path become its backup (path + ".old", replacing an older backup) and the new file
// take the path's name. A failure on the way leaves the package and its backup as they were, and with
// no package at the path an older backup is left alone.
class ZipSaveCallbackHandler : public PackageMap::CallbackHandler {
public:
    explicit ZipSaveCallbackHandler(const std::string& path);
    ~ZipSaveCallbackHandler() override;

    bool Begin() override;
    bool Entry(const std::string& name, const std::string& content) override;
    // Writes the archive when every entry went in; false, with nothing written, otherwise.
    bool End() override;

    static std::string BackupPath(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
