#pragma once

#include <string>

namespace Orvane::DataModule {
class InstanceDataRow;
}

namespace MeshTest {

// Stands in for the own DICOM file adapter in these tests: instances written to a path are kept in
// memory, filled back the way the file adapter fills them (custom-data keys at first, each item's
// bytes only when loaded by key) and listed by path. Registered as the adapter of type 2 for the
// test process.
class InMemoryMeshFiles {
public:
    static void Register();
    static void Clear();
    static bool Exists(const std::string& path);
    // Stores a copy of a row with its patient, study, series and equipment as if written there.
    static bool Put(const std::string& path, Orvane::DataModule::InstanceDataRow& row);
    // How many custom-data items were loaded by key since the last Clear.
    static int LoadedItemCount();
};

} // namespace MeshTest
