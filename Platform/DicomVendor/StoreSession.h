#pragma once

#include "DicomVendor/DcmScu32.h"
#include "NetworkSettings.h"

namespace DicomVendor {

// One send of several files over one association (etDcmEnhancedStoreFiles). Each file gets a
// status (ETDCM_*), reported to the callback in the order of the records and written to the audit
// file. Answers ETDCM_SUCCESS when every file was stored, 5 to 7 when some were not, and another
// result when the association could not be used at all (no callback then) or the callback stopped
// the send.
int SendFiles(const NetworkSettings& settings, const char* callingAeTitle, const char* calledAeTitle,
              const char* host, int port, const EtDcmStoreFile* files, int count, EtDcmStoreCallback callback,
              void* context);

} // namespace DicomVendor
