#pragma once

#include <memory>
#include <string>

#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterType.h"

namespace Orvane::DataModule {
class DicomServerDataType;
} // namespace Orvane::DataModule

namespace Orvane::DataModule::DataAdapterModule {

// Turns an adapter type into an initialised adapter. The adapter classes live in the libraries
// above this one: each of them registers the makers of its types here (the DICOM file and
// DICOMDIR adapters, the network adapters, the XML, image, zip and database adapters), so this
// library links none of them. A type without a registered maker makes nothing.
//
// The three forms and the types each of them makes:
//   path form (the store's path handed on unchanged): 0, 2, 3, 5, 8, 9, 10, 11, 13, 14, 16, 17;
//   bare form (no path): 7, 9, 16, 17;
//   server form (the DICOM server to reach): 6, 7.
// The factory runs the new adapter's Initialize (during which its type is still -1), drops the
// adapter when that fails, and otherwise stamps the type. It keeps nothing but its makers.
class DataAdapterFactory {
public:
    using PathMaker = std::unique_ptr<DataAdapter> (*)(const std::string& path);
    using BareMaker = std::unique_ptr<DataAdapter> (*)();
    using ServerMaker = std::unique_ptr<DataAdapter> (*)(const DicomServerDataType& server);

    // Installs the maker of a type for one form, replacing the previous one; null removes it.
    // False, and nothing installed, for a type that the form does not make.
    static bool RegisterPathMaker(DataAdapterType::Enum type, PathMaker maker);
    static bool RegisterBareMaker(DataAdapterType::Enum type, BareMaker maker);
    static bool RegisterServerMaker(DataAdapterType::Enum type, ServerMaker maker);

    static std::unique_ptr<DataAdapter> Create(DataAdapterType::Enum type, const std::string& path);
    static std::unique_ptr<DataAdapter> Create(DataAdapterType::Enum type);
    static std::unique_ptr<DataAdapter> Create(DataAdapterType::Enum type, const DicomServerDataType& server);

    // Whether the external library of the type can be loaded: the DICOM access library for types
    // 0 and 3, the DICOM network library for 6 and 7; true for every other type. Nothing stays
    // loaded.
    static bool IsAvailable(DataAdapterType::Enum type);

private:
    static std::unique_ptr<DataAdapter> Finish(std::unique_ptr<DataAdapter> adapter,
                                               DataAdapterType::Enum type);
};

// The makers of an adapter class built from the path, or from nothing, for RegisterPathMaker and
// RegisterBareMaker.
template <typename AdapterT> std::unique_ptr<DataAdapter> MakeDataAdapterWithPath(const std::string& path) {
    return std::make_unique<AdapterT>(path);
}
template <typename AdapterT> std::unique_ptr<DataAdapter> MakeDataAdapter() {
    return std::make_unique<AdapterT>();
}

// The factory under the names its callers use.
std::unique_ptr<DataAdapter> CreateDataAdapter(const DataAdapterType::Enum& type, const std::string& path);
std::unique_ptr<DataAdapter> CreateDataAdapter(const DataAdapterType::Enum& type);
std::unique_ptr<DataAdapter> CreateDataAdapter(const DataAdapterType::Enum& type,
                                               const DicomServerDataType& server);
bool IsDataAdapterTypeAvailable(const DataAdapterType::Enum& type);

} // namespace Orvane::DataModule::DataAdapterModule
