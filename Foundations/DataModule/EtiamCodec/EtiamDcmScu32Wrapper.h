#pragma once

#include <cstdint>

#include "DicomVendor/DcmScu32.h"
#include "EtiamCodec/BoundLibrary.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomServicesModule {

// The entry points of the DICOM network library, null until bound. The verbose and debug switches
// are bound twice, to the same exports: the store connection sets both pairs.
struct DcmScu32Functions {
    decltype(&::etDcmGetSvcErrorString) etDcmGetSvcErrorString = nullptr;
    decltype(&::etDcmGetErrorString) etDcmGetErrorString = nullptr;
    decltype(&::etDcmSetTimeout) etDcmSetTimeout = nullptr;
    decltype(&::etDcmSetConnectionTimeout) etDcmSetConnectionTimeout = nullptr;
    decltype(&::etDcmSetLogPath) etDcmSetLogPath = nullptr;
    decltype(&::etDcmCleanupLogFiles) etDcmCleanupLogFiles = nullptr;
    decltype(&::etDcmStoreSetAuditFilename) etDcmStoreSetAuditFilename = nullptr;
    decltype(&::etDcmSetVerbose) etDcmSetVerbose = nullptr;
    decltype(&::etDcmSetDebug) etDcmSetDebug = nullptr;
    decltype(&::etDcmEchoEx) etDcmEchoEx = nullptr;
    decltype(&::etDcmSetVerbose) etDcmSetVerbose2 = nullptr;
    decltype(&::etDcmSetDebug) etDcmSetDebug2 = nullptr;
    decltype(&::etDcmStoreFilesEx) etDcmStoreFilesEx = nullptr;
    decltype(&::etDcmEnhancedStoreFiles) etDcmEnhancedStoreFiles = nullptr;
    decltype(&::etDcmBwlmSetVerbose) etDcmBwlmSetVerbose = nullptr;
    decltype(&::etDcmBwlmSetDebug) etDcmBwlmSetDebug = nullptr;
    decltype(&::etDcmBwlmGetWorklistEx) etDcmBwlmGetWorklistEx = nullptr;
    decltype(&::etDcmBwlmFreeRspList) etDcmBwlmFreeRspList = nullptr;
};

// The process-wide binding of the DICOM network library "dcmscu32.dll", with all its entry points
// (BoundLibrary), kept until the program ends.
class EtiamDcmScu32Wrapper : public BoundLibrary {
public:
    static constexpr const char* LibraryName = "dcmscu32.dll";

    static EtiamDcmScu32Wrapper& Instance();

    bool BindFunctions() override;

private:
    EtiamDcmScu32Wrapper() : BoundLibrary(LibraryName) {}
    ~EtiamDcmScu32Wrapper() override = default;
};

// The entry points; only valid after an Ensure that answered true.
const DcmScu32Functions& DcmScu32();

// EtiamDcmScu32Wrapper::Instance().Ensure().
bool EnsureDcmScu32Loaded();

} // namespace DicomServicesModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
