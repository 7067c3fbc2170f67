#include "DicomServices/NetworkServicesCalls.h"

#include "DicomServices/NetworkCodePage.h"
#include "EtiamCodec/EtiamDcmScu32Wrapper.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

PeerTexts GetPeerTexts(const DicomServerDataType& server) {
    PeerTexts texts;
    texts.callingAeTitle = Utf8ToAnsi(server.CallingAeTitle.GetValue());
    texts.calledAeTitle = Utf8ToAnsi(server.CalledAeTitle.GetValue());
    texts.host = Utf8ToAnsi(server.CalledHostName.ToDisplayString());
    texts.port = server.CalledPortNumber.GetValue();
    return texts;
}

int CallEcho(const DicomServerDataType& server) {
    const PeerTexts peer = GetPeerTexts(server);
    return DcmScu32().etDcmEchoEx(peer.callingAeTitle.c_str(), peer.calledAeTitle.c_str(), peer.host.c_str(),
                                  peer.port);
}

void SetLibraryTimeouts(int connectionTimeout, int responseTimeout) {
    DcmScu32().etDcmSetConnectionTimeout(connectionTimeout < 1 ? 1 : connectionTimeout);
    DcmScu32().etDcmSetTimeout(responseTimeout < 1 ? 10 : responseTimeout);
}

std::string GetLibraryErrorText(int result) {
    const char* text = DcmScu32().etDcmGetErrorString(result);
    return text != nullptr ? std::string(text) : std::string();
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
