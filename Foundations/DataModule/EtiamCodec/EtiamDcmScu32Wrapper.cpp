#include "EtiamCodec/EtiamDcmScu32Wrapper.h"

#include <iterator>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomServicesModule {

namespace {

DcmScu32Functions& Table() {
    static DcmScu32Functions table;
    return table;
}

} // namespace

EtiamDcmScu32Wrapper& EtiamDcmScu32Wrapper::Instance() {
    static EtiamDcmScu32Wrapper wrapper;
    return wrapper;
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
    return ResolveInOrder(slots, std::size(slots));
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
