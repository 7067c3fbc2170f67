/*
 * Creates adapters by type through makers registered beforehand, with a separate table for each
 * form of creation: by path, bare, or by server data. A Create call checks that the type allows
 * the form, fetches the maker, runs it, initialises the result and stamps the type on it. A
 * failure at one of these steps gives a null pointer without a reason. Availability is a separate
 * question about loadable libraries, which Create does not ask.
 */
#include "DataSet/DataAdapterFactory.h"

#include <atomic>
#include <new>

#include "FileUtils/ExternalLibrary.h"

namespace Orvane::DataModule::DataAdapterModule {

namespace {

// Sizes the maker tables, which are indexed by the type's value. This holds while SQLite has the
// highest value in the enumeration.
constexpr int32_t TypeCount = DataAdapterType::SQLite + 1;

// Gates both registration and creation by path, so a new type must be listed here before its maker
// is accepted.
bool IsPathType(DataAdapterType::Enum type) {
    switch (type) {
    case DataAdapterType::EtiamFile:
    case DataAdapterType::VantelFile:
    case DataAdapterType::EtiamDir:
    case DataAdapterType::VantelDir:
    case DataAdapterType::ImplantXml:
    case DataAdapterType::TransferSimpleXml:
    case DataAdapterType::DicomServerXml:
    case DataAdapterType::FileRepositoryXml:
    case DataAdapterType::Jpeg:
    case DataAdapterType::Tiff:
    case DataAdapterType::Zip:
    case DataAdapterType::SQLite:
        return true;
    default:
        return false;
    }
}

// The forms overlap: TransferSimpleXml, Zip and SQLite can also be made by path, and EtiamStore
// also from server data. Each form has its own maker, so registering one does not enable the
// other.
bool IsBareType(DataAdapterType::Enum type) {
    return type == DataAdapterType::EtiamStore || type == DataAdapterType::TransferSimpleXml ||
           type == DataAdapterType::Zip || type == DataAdapterType::SQLite;
}

bool IsServerType(DataAdapterType::Enum type) {
    return type == DataAdapterType::EtiamWorkList || type == DataAdapterType::EtiamStore;
}

// One slot per type and form. Makers are installed while the program starts and read from any
// thread afterwards.
template <typename MakerT> class MakerTable {
public:
    // The index is not checked here; the register functions test the type first. A later maker
    // replaces an earlier one.
    void Set(DataAdapterType::Enum type, MakerT maker) { m_Makers[type].store(maker); }
    MakerT Get(DataAdapterType::Enum type) const { return m_Makers[type].load(); }

private:
    // The empty braces start the slots at null, which Make takes as no maker.
    std::atomic<MakerT> m_Makers[TypeCount] = {};
};

// A static inside a function is built on first use, so makers can be registered from static
// initialisers in other source files, whatever order those run in.
MakerTable<DataAdapterFactory::PathMaker>& PathMakers() {
    static MakerTable<DataAdapterFactory::PathMaker> table;
    return table;
}

MakerTable<DataAdapterFactory::BareMaker>& BareMakers() {
    static MakerTable<DataAdapterFactory::BareMaker> table;
    return table;
}

MakerTable<DataAdapterFactory::ServerMaker>& ServerMakers() {
    static MakerTable<DataAdapterFactory::ServerMaker> table;
    return table;
}

// The maker's adapter; none when it has no memory left.
template <typename MakerT, typename... Args>
std::unique_ptr<DataAdapter> Make(MakerT maker, const Args&... args) {
    if (maker == nullptr) {
        return nullptr;
    }
    try {
        return maker(args...);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

bool DataAdapterFactory::RegisterPathMaker(DataAdapterType::Enum type, PathMaker maker) {
    if (!IsPathType(type)) {
        return false;
    }
    PathMakers().Set(type, maker);
    return true;
}

bool DataAdapterFactory::RegisterBareMaker(DataAdapterType::Enum type, BareMaker maker) {
    if (!IsBareType(type)) {
        return false;
    }
    BareMakers().Set(type, maker);
    return true;
}

bool DataAdapterFactory::RegisterServerMaker(DataAdapterType::Enum type, ServerMaker maker) {
    if (!IsServerType(type)) {
        return false;
    }
    ServerMakers().Set(type, maker);
    return true;
}

std::unique_ptr<DataAdapter> DataAdapterFactory::Create(DataAdapterType::Enum type, const std::string& path) {
    if (!IsPathType(type)) {
        return nullptr;
    }
    return Finish(Make(PathMakers().Get(type), path), type);
}

std::unique_ptr<DataAdapter> DataAdapterFactory::Create(DataAdapterType::Enum type) {
    if (!IsBareType(type)) {
        return nullptr;
    }
    return Finish(Make(BareMakers().Get(type)), type);
}

std::unique_ptr<DataAdapter> DataAdapterFactory::Create(DataAdapterType::Enum type,
                                                        const DicomServerDataType& server) {
    if (!IsServerType(type)) {
        return nullptr;
    }
    return Finish(Make(ServerMakers().Get(type), server), type);
}

std::unique_ptr<DataAdapter> DataAdapterFactory::Finish(std::unique_ptr<DataAdapter> adapter,
                                                        DataAdapterType::Enum type) {
    // The null test comes first so that Initialize runs on a real adapter. One that fails to
    // initialise is destroyed on return.
    if (adapter == nullptr || !adapter->Initialize()) {
        return nullptr;
    }
    // Set after Initialize, so an adapter asking for its own type during Initialize still sees -1.
    adapter->SetAdapterType(type);
    return adapter;
}

bool DataAdapterFactory::IsAvailable(DataAdapterType::Enum type) {
    switch (type) {
    case DataAdapterType::EtiamFile:
    case DataAdapterType::EtiamDir:
        return CanLoadDcmAcc32();
    case DataAdapterType::EtiamWorkList:
    case DataAdapterType::EtiamStore:
        // The storage adapter needs the network library as much as the worklist adapter does.
        return CanLoadLibrary("dcmscu32.dll");
    // True says nothing about a registered maker, so Create can still return null for these types.
    default:
        return true;
    }
}

std::unique_ptr<DataAdapter> CreateDataAdapter(const DataAdapterType::Enum& type, const std::string& path) {
    return DataAdapterFactory::Create(type, path);
}

std::unique_ptr<DataAdapter> CreateDataAdapter(const DataAdapterType::Enum& type) {
    return DataAdapterFactory::Create(type);
}

std::unique_ptr<DataAdapter> CreateDataAdapter(const DataAdapterType::Enum& type,
                                               const DicomServerDataType& server) {
    return DataAdapterFactory::Create(type, server);
}

bool IsDataAdapterTypeAvailable(const DataAdapterType::Enum& type) {
    return DataAdapterFactory::IsAvailable(type);
}

} // namespace Orvane::DataModule::DataAdapterModule
