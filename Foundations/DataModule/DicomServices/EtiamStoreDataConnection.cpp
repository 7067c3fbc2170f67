#include "DicomServices/EtiamStoreDataConnection.h"

#include "Common/LocalTimeTexts.h"
#include "Common/PathFunctions.h"
#include "DicomServices/NetworkCodePage.h"
#include "DicomServices/NetworkServicesCalls.h"
#include "EtiamCodec/EtiamDcmScu32Wrapper.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

std::string MakeAuditFilePath(const std::string& folder) {
    return PathJoin(folder, "DcmScu32-audit." + FormatLocalTime("%Y%m%d") + ".txt");
}

EtiamStoreDataConnection::~EtiamStoreDataConnection() = default;

bool EtiamStoreDataConnection::IsValid() const {
    return EnsureDcmScu32Loaded() && DicomStoreDataConnection::IsValid();
}

bool EtiamStoreDataConnection::Test(bool) {
    if (!IsValid()) {
        GetError().Set(DataAdapterErrorCode::DicomTestServerNotInitialized, 0,
                       DataAdapterError::GetCodeText(DataAdapterErrorCode::DicomTestServerNotInitialized));
        return false;
    }
    Configure();
    return Echo();
}

bool EtiamStoreDataConnection::Configure() {
    if (!EnsureDcmScu32Loaded())
        return false;
    const DcmScu32Functions& library = DcmScu32();
    const int verbose = GetServer().VerboseTracing.GetValue() ? 1 : 0;
    const int debug = GetServer().DebugTracing.GetValue() ? 1 : 0;
    library.etDcmSetVerbose(verbose);
    library.etDcmSetVerbose2(verbose);
    library.etDcmSetDebug(debug);
    library.etDcmSetDebug2(debug);
    SetLibraryTimeouts(GetConnectionTimeout(), GetTimeout());
    if (!GetLogPath().empty()) {
        const std::string folder = Utf8ToAnsi(GetLogPath());
        library.etDcmSetLogPath(folder.c_str());
        if (IsAuditEnabled())
            library.etDcmStoreSetAuditFilename(MakeAuditFilePath(folder).c_str());
    }
    return true;
}

bool EtiamStoreDataConnection::Echo() {
    if (!EnsureDcmScu32Loaded())
        return false;
    const int result = CallEcho(GetServer());
    if (result != 0)
        GetError().Set(DataAdapterErrorCode::DicomEchoFailed, result, GetLibraryErrorText(result));
    return result == 0;
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
