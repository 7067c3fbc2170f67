// The exports of the network library. Its settings are kept; the services themselves answer that
// no association could be made, until they are built on the toolkit's network module.
#include <cstddef>
#include <mutex>
#include <string>

#include "DicomVendor/DcmScu32.h"
#include "Export.h"

// The status record keeps the byte positions the library reports at.
static_assert(offsetof(EtDcmStoreStatus, path) == 8 && offsetof(EtDcmStoreStatus, status) == 1228 &&
                  offsetof(EtDcmStoreStatus, context) == 1232,
              "status record layout");

namespace {

constexpr int NoAssociation = 1;

struct Settings {
    std::mutex lock;
    int timeout = 10;
    int connectionTimeout = 1;
    std::string logPath;
    std::string auditFile;
    bool verbose = false;
    bool debug = false;
    bool worklistVerbose = false;
    bool worklistDebug = false;
};

Settings& TheSettings() {
    static Settings settings;
    return settings;
}

template <typename T> int Keep(T Settings::*field, const T& value) {
    Settings& settings = TheSettings();
    std::lock_guard<std::mutex> guard(settings.lock);
    settings.*field = value;
    return 0;
}

} // namespace

DICOM_VENDOR_EXPORT const char* etDcmGetSvcErrorString(int code) {
    return code == 0 ? "Success" : "Service failed";
}

DICOM_VENDOR_EXPORT const char* etDcmGetErrorString(int code) {
    switch (code) {
    case 0:
        return "Success";
    case NoAssociation:
        return "Association could not be established";
    default:
        return "Unknown error";
    }
}

DICOM_VENDOR_EXPORT int etDcmSetTimeout(int seconds) {
    return Keep(&Settings::timeout, seconds);
}

DICOM_VENDOR_EXPORT int etDcmSetConnectionTimeout(int seconds) {
    return Keep(&Settings::connectionTimeout, seconds);
}

DICOM_VENDOR_EXPORT int etDcmSetLogPath(const char* folder) {
    return Keep(&Settings::logPath, std::string(folder != nullptr ? folder : ""));
}

DICOM_VENDOR_EXPORT int etDcmCleanupLogFiles(int) {
    return 0;
}

DICOM_VENDOR_EXPORT int etDcmStoreSetAuditFilename(const char* path) {
    return Keep(&Settings::auditFile, std::string(path != nullptr ? path : ""));
}

DICOM_VENDOR_EXPORT int etDcmSetVerbose(int enable) {
    return Keep(&Settings::verbose, enable != 0);
}

DICOM_VENDOR_EXPORT int etDcmSetDebug(int enable) {
    return Keep(&Settings::debug, enable != 0);
}

DICOM_VENDOR_EXPORT int etDcmBwlmSetVerbose(int enable) {
    return Keep(&Settings::worklistVerbose, enable != 0);
}

DICOM_VENDOR_EXPORT int etDcmBwlmSetDebug(int enable) {
    return Keep(&Settings::worklistDebug, enable != 0);
}

DICOM_VENDOR_EXPORT int etDcmEchoEx(const char*, const char*, const char*, int) {
    return NoAssociation;
}

DICOM_VENDOR_EXPORT int etDcmStoreFilesEx(const char*, const char*, const char*, int, const char**, int) {
    return NoAssociation;
}

DICOM_VENDOR_EXPORT int etDcmEnhancedStoreFiles(const char*, const char*, const char*, int, EtDcmStoreFile*,
                                                int, int, int, EtDcmStoreCallback, void*) {
    return NoAssociation;
}

DICOM_VENDOR_EXPORT int etDcmBwlmGetWorklistEx(const char*, const void*, EtDcmWorklistAnswer** answers,
                                               const void*, int, int) {
    if (answers != nullptr)
        *answers = nullptr;
    return NoAssociation;
}

DICOM_VENDOR_EXPORT int etDcmBwlmFreeRspList(EtDcmWorklistAnswer*) {
    return 0;
}
