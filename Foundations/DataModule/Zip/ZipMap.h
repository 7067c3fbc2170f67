#pragma once

#include <string>

#include "Zip/PackageMap.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

// A package kept as a zip archive on disk.
class ZipMap : public PackageMap {
public:
    ZipMap();
    ~ZipMap() override;

    // Empties the table, then takes every entry of the archive at the path, in archive order. False for
    // a missing file, one that is no zip archive, an entry that cannot be read whole and an archive
    // holding a name that is absolute, climbs out of its folder or is longer than 255 bytes; the
    // entries read before a failure stay.
    bool Load(const std::string& path) override;
    // Writes every entry, in table order, as a stored entry of a new archive at the path, the package
    // there before becoming path + ".old" (ZipSaveCallbackHandler). False, with the package at the path
    // as it was, when an entry cannot be written (an unsafe name among them) or the file cannot.
    bool Save(const std::string& path) override;
};

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
