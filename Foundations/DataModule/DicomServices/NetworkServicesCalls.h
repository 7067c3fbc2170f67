#pragma once

#include <string>

#include "DataTypes/DicomServerDataType.h"

// Calls of the DICOM network library shared by the worklist and storage services. The library must
// be bound (EnsureDcmScu32Loaded) before any of them.
namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

// The peer as the library takes it: texts in the ANSI code page.
struct PeerTexts {
    std::string callingAeTitle;
    std::string calledAeTitle;
    std::string host;
    int port = 0;
};
PeerTexts GetPeerTexts(const DicomServerDataType& server);

// The library's C-ECHO to the peer: 0 on success, else the library's result.
int CallEcho(const DicomServerDataType& server);

// The library's time-outs, in seconds: a connection time-out below 1 as 1, a response time-out
// below 1 as 10, so that the library never waits for ever.
void SetLibraryTimeouts(int connectionTimeout, int responseTimeout);

// The library's text for a result.
std::string GetLibraryErrorText(int result);

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
