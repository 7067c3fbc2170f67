/*
 * Wraps one toolkit SCU for a single service call and translates toolkit conditions into the
 * library's result codes. The calls have an order: the peer is checked, contexts are proposed, the
 * association is opened, and only then are messages exchanged through the SCU. A failure while
 * opening or exchanging gives the association up at once, so the destructor releases only one that
 * is still standing. Log lines go out through the settings copy taken at construction.
 */
#include "PeerAssociation.h"

#include <dcmtk/dcmnet/cond.h>
#include <dcmtk/dcmnet/diutil.h>

#include "DicomVendor/DcmScu32.h"
#include "ExportGuard.h"

namespace DicomVendor {

namespace {

// The most presentation contexts one association can carry (odd identifiers 1 to 255).
constexpr int MaxPresentationContexts = 128;

// A null pointer from the caller becomes an empty string, which CheckPeer then refuses for the
// titles and the host.
std::string Text(const char* text) {
    return text != nullptr ? std::string(text) : std::string();
}

int ResultOfNetworkCondition(const OFCondition& condition) {
    if (condition == NET_EC_NoAcceptablePresentationContexts)
        return ETDCM_NO_PRESENTATION_CONTEXT;
    if (condition == DIMSE_NODATAAVAILABLE)
        return ETDCM_PEER_TIMEOUT;
    // Condition codes are unique only within their module, so the module is compared before the
    // code. Whatever is not matched here counts as a lost association.
    if (condition.module() == OFM_dcmnet) {
        switch (condition.code()) {
        case DULC_TCPINITERROR:
        case DULC_UNKNOWNHOST:
        case DULC_REQUESTASSOCIATIONFAILED:
            return ETDCM_PEER_NOT_REACHABLE;
        case DULC_ASSOCIATIONREJECTED:
            return ETDCM_ASSOCIATION_REJECTED;
        case DULC_READTIMEOUT:
            return ETDCM_PEER_TIMEOUT;
        default:
            break;
        }
    }
    return ETDCM_ASSOCIATION_LOST;
}

} // namespace

PeerAssociation::PeerAssociation(const NetworkSettings& settings, bool verbose, const char* service,
                                 const char* callingAeTitle, const char* calledAeTitle, const char* host, int port)
    : m_Settings(settings), m_Verbose(verbose), m_Service(service), m_Calling(Text(callingAeTitle)),
      m_Called(Text(calledAeTitle)), m_Host(Text(host)), m_Port(port) {}

PeerAssociation::~PeerAssociation() {
    if (m_Scu.isConnected())
        m_Scu.releaseAssociation();
}

bool PeerAssociation::IsValidAeTitle(const std::string& title) {
    if (title.empty() || title.size() > 16 || title.find_first_not_of(' ') == std::string::npos)
        return false;
    // Bytes above 0x7f are refused whether char is signed or not: they are either negative and so
    // below 0x20, or greater than 0x7e.
    for (const char c : title)
        if (c < 0x20 || c > 0x7e || c == '\\')
            return false;
    return true;
}

bool PeerAssociation::IsNetworkFailure(const OFCondition& condition) {
    // Codes 0x200 to 0x3ff of the network module count; the same numbers from another module do
    // not.
    return condition.module() == OFM_dcmnet && condition.code() >= 0x200 && condition.code() < 0x400;
}

int PeerAssociation::CheckPeer() {
    // The first fault found is the one logged. The port range also keeps the cast to 16 bits in
    // Open from changing the value.
    const char* fault = nullptr;
    if (!IsValidAeTitle(m_Calling))
        fault = "calling AE title is not valid";
    else if (!IsValidAeTitle(m_Called))
        fault = "called AE title is not valid";
    else if (m_Host.empty() || m_Host.size() > 255 || m_Host.find_first_of(" \t\r\n") != std::string::npos)
        fault = "host name is not valid";
    else if (m_Port < 1 || m_Port > 65535)
        fault = "port is not valid";
    if (fault == nullptr)
        return ETDCM_SUCCESS;
    Log(std::string("refused: ") + fault);
    return ETDCM_INVALID_ARGUMENT;
}

bool PeerAssociation::Propose(const std::string& abstractSyntax, const std::vector<std::string>& transferSyntaxes) {
    if (m_Proposed >= MaxPresentationContexts)
        return false;
    OFList<OFString> syntaxes;
    for (const std::string& syntax : transferSyntaxes)
        syntaxes.push_back(syntax.c_str());
    if (m_Scu.addPresentationContext(abstractSyntax.c_str(), syntaxes).bad())
        return false;
    // Only contexts the toolkit accepted are counted, so a refused one does not use up a place.
    ++m_Proposed;
    return true;
}

int PeerAssociation::Open() {
    // The SCU reads these values while it sets up the network and negotiates, so they and all
    // proposals must be in place before initNetwork.
    m_Scu.setAETitle(m_Calling.c_str());
    m_Scu.setPeerAETitle(m_Called.c_str());
    m_Scu.setPeerHostName(m_Host.c_str());
    m_Scu.setPeerPort(static_cast<Uint16>(m_Port));
    m_Scu.setConnectionTimeout(m_Settings.EffectiveConnectionTimeout());
    m_Scu.setACSETimeout(static_cast<Uint32>(m_Settings.EffectiveTimeout()));
    // The DIMSE time-out takes effect only in non-blocking mode; in blocking mode a silent peer
    // would hold the call without limit.
    m_Scu.setDIMSEBlockingMode(DIMSE_NONBLOCKING);
    m_Scu.setDIMSETimeout(static_cast<Uint32>(m_Settings.EffectiveTimeout()));
    Log("connecting (connection time-out " + std::to_string(m_Settings.EffectiveConnectionTimeout()) +
        " s, response time-out " + std::to_string(m_Settings.EffectiveTimeout()) + " s)");
    FaultPoint("association");
    OFCondition condition = m_Scu.initNetwork();
    if (condition.good())
        condition = m_Scu.negotiateAssociation();
    if (condition.good()) {
        Log("association accepted", true);
        return ETDCM_SUCCESS;
    }
    // The result is worked out before the abort, from the condition that made the opening fail.
    // After the abort the destructor finds nothing left to release.
    const int result = ResultOfNetworkCondition(condition);
    Log(std::string("no association: ") + condition.text());
    if (m_Scu.isConnected())
        m_Scu.abortAssociation();
    return result;
}

int PeerAssociation::FailedExchange(const OFCondition& condition) {
    // Only two answers are possible here: codes that Open would report as unreachable or rejected
    // are folded into a lost association. DIMSE_NODATAAVAILABLE, for example, gives
    // ETDCM_PEER_TIMEOUT.
    const int result = ResultOfNetworkCondition(condition) == ETDCM_PEER_TIMEOUT ? ETDCM_PEER_TIMEOUT
                                                                                   : ETDCM_ASSOCIATION_LOST;
    Log(std::string("exchange failed: ") + condition.text());
    // A silent peer would also keep an abort waiting for its answer: the connection is dropped.
    if (m_Scu.isConnected()) {
        if (result == ETDCM_PEER_TIMEOUT)
            m_Scu.closeAssociation(DCMSCU_PEER_ABORTED_ASSOCIATION);
        else
            m_Scu.abortAssociation();
    }
    return result;
}

void PeerAssociation::Log(const std::string& text, bool detail) const {
    if (detail && !m_Verbose)
        return;
    // With service C-STORE, titles ONE and TWO, host "pacs" and port 104, the line reads "C-STORE
    // 'ONE' -> 'TWO' at pacs:104: association accepted".
    WriteNetworkLog(m_Settings, m_Service + " '" + m_Calling + "' -> '" + m_Called + "' at " + m_Host + ":" +
                                    std::to_string(m_Port) + ": " + text);
}

} // namespace DicomVendor
