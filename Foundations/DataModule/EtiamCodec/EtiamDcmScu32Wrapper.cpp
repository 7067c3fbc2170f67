#include "EtiamCodec/EtiamDcmScu32Wrapper.h"

#include <iterator>
#include <mutex>

#include "EtiamCodec/ExportTable.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomServicesModule {

namespace {

DcmScu32Functions& Table() {
    static DcmScu32Functions table;
    return table;
}

std::mutex& BindingLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

EtiamDcmScu32Wrapper& EtiamDcmScu32Wrapper::Instance() {
    static EtiamDcmScu32Wrapper wrapper;
    return wrapper;
}

EtiamDcmScu32Wrapper::~EtiamDcmScu32Wrapper() {
    Free();
}

bool EtiamDcmScu32Wrapper::Ensure() {
    std::lock_guard<std::mutex> guard(BindingLock());
    return IsBound() || LoadAndBind(*this, LibraryName);
}

bool EtiamDcmScu32Wrapper::BindFunctions() {
    DcmScu32Functions& table = Table();
    const ExportSlot slots[] = {
        {"etDcmGetSvcErrorString", &table.etDcmGetSvcErrorString},
        {"etDcmGetErrorString", &table.etDcmGetErrorString},
        {"etDcmSetTimeout", &table.etDcmSetTimeout},
        {"etDcmSetConnectionTimeout", &table.etDcmSetConnectionTimeout},
        {"etDcmSetLogPath", &table.etDcmSetLogPath},
        {"etDcmCleanupLogFiles", &table.etDcmCleanupLogFiles},
        {"etDcmStoreSetAuditFilename", &table.etDcmStoreSetAuditFilename},
        {"etDcmSetVerbose", &table.etDcmSetVerbose},
        {"etDcmSetDebug", &table.etDcmSetDebug},
        {"etDcmEchoEx", &table.etDcmEchoEx},
        {"etDcmSetVerbose", &table.etDcmSetVerbose2},
        {"etDcmSetDebug", &table.etDcmSetDebug2},
        {"etDcmStoreFilesEx", &table.etDcmStoreFilesEx},
        {"etDcmEnhancedStoreFiles", &table.etDcmEnhancedStoreFiles},
        {"etDcmBwlmSetVerbose", &table.etDcmBwlmSetVerbose},
        {"etDcmBwlmSetDebug", &table.etDcmBwlmSetDebug},
        {"etDcmBwlmGetWorklistEx", &table.etDcmBwlmGetWorklistEx},
        {"etDcmBwlmFreeRspList", &table.etDcmBwlmFreeRspList},
    };
    return ResolveExportsInOrder(*this, slots, std::size(slots), m_Lookups);
}

const DcmScu32Functions& DcmScu32() {
    return Table();
}

bool EnsureDcmScu32Loaded() {
    return EtiamDcmScu32Wrapper::Instance().Ensure();
}

} // namespace DicomServicesModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
