#pragma once

#include <string>
#include <vector>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmnet/scu.h>

#include "NetworkSettings.h"

namespace DicomVendor {

// One association with a peer for one service call: the peer's address is checked before any
// connection is made, every wait is bounded by the settings' time-outs, and the association is
// released (or aborted after a failure) when the object ends.
class PeerAssociation {
public:
    PeerAssociation(const NetworkSettings& settings, bool verbose, const char* service, const char* callingAeTitle,
                    const char* calledAeTitle, const char* host, int port);
    ~PeerAssociation();
    PeerAssociation(const PeerAssociation&) = delete;
    PeerAssociation& operator=(const PeerAssociation&) = delete;

    // ETDCM_SUCCESS, or ETDCM_INVALID_ARGUMENT when a title, the host or the port cannot be used
    // (logged with the values as received).
    int CheckPeer();
    // Proposes the abstract syntax with the transfer syntaxes; false when no more can be proposed.
    bool Propose(const std::string& abstractSyntax, const std::vector<std::string>& transferSyntaxes);
    // Connects and negotiates: ETDCM_SUCCESS, or the result code of the failure.
    int Open();
    // The result code of a failed exchange on the open association; after a time-out or a lost
    // association the association is given up.
    int FailedExchange(const OFCondition& condition);
    bool IsOpen() const { return m_Scu.isConnected(); }
    DcmSCU& Scu() { return m_Scu; }

    // A line in the library's log naming the service and the peer; with `detail` only in verbose mode.
    void Log(const std::string& text, bool detail = false) const;

    // Whether the title is one a peer can be addressed with: 1 to 16 characters of the basic set,
    // no backslash, not blanks only.
    static bool IsValidAeTitle(const std::string& title);
    // Whether a failed call failed in the message exchange or the connection (rather than on the data).
    static bool IsNetworkFailure(const OFCondition& condition);

private:
    const NetworkSettings m_Settings;
    const bool m_Verbose;
    const std::string m_Service;
    const std::string m_Calling;
    const std::string m_Called;
    const std::string m_Host;
    const int m_Port;
    int m_Proposed = 0;
    DcmSCU m_Scu;
};

} // namespace DicomVendor
