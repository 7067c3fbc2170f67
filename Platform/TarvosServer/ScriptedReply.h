#pragma once

#include "TarvosServer/RecordedRequest.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace Platform::TarvosServer {

// What the loopback archive server does with one connection once it has read the request: send an HTTP
// answer (whole or cut off) and close, or stay silent until the client gives up.
class ScriptedReply {
public:
    enum class SoapVersion { Soap11, Soap12 };

    // The operation's answer: in the Body, the request element's name with "Response" appended, in the
    // request element's namespace, holding `return` with the text (escaped as XML needs). HTTP status 200.
    static ScriptedReply Answer(const std::string& returnText, SoapVersion version = SoapVersion::Soap11);
    // An answer as above whose `return` text is made from the request when it comes: the reply of a server
    // that keeps state. The function runs on the server's thread.
    static ScriptedReply Computed(std::function<std::string(const RecordedRequest&)> returnText,
                                  SoapVersion version = SoapVersion::Soap11);
    // The same answer element without a `return` child.
    static ScriptedReply AnswerWithoutReturn(SoapVersion version = SoapVersion::Soap11);
    // A SOAP fault with the code's local name ("Server", "Client", "Receiver", "Sender", ...) and the fault
    // string, with HTTP status 500 as servers send it.
    static ScriptedReply Fault(const std::string& code, const std::string& faultString,
                               SoapVersion version = SoapVersion::Soap11);
    // A canned answer: the status, the content type and the body as given, except that "{ns}" becomes the
    // request element's namespace and "{operation}" its local name.
    static ScriptedReply Canned(int status, const std::string& contentType, const std::string& body);
    // A canned answer whose body goes out byte for byte as given (a file, a document of any bytes).
    static ScriptedReply Verbatim(int status, const std::string& contentType, const std::string& body);
    // An HTTP error status with a short plain-text body.
    static ScriptedReply HttpError(int status);
    // `reply`'s headers announcing its whole body, and only the first `sentBytes` bytes of that body before
    // the connection closes.
    static ScriptedReply CutOff(ScriptedReply reply, std::size_t sentBytes);
    // `reply` sent in pieces of `pieceBytes` with `pause` after each: a slow server. It stops early when
    // the client hangs up or the server stops.
    static ScriptedReply Paced(ScriptedReply reply, std::size_t pieceBytes, std::chrono::milliseconds pause);
    // Reads the request and never answers: the connection stays open until the client closes it or the
    // server stops.
    static ScriptedReply Silence();
    // Closes the connection as soon as the request is read, without a byte of answer: a server that went
    // away while the client waited.
    static ScriptedReply HangUp();
    // The reply `choose` picks for the request when it comes (it runs on the server's thread); a chosen
    // Silence holds the connection as a scripted one does.
    static ScriptedReply Chosen(std::function<ScriptedReply(const RecordedRequest&)> choose);

    bool IsSilent() const { return m_Silent; }
    // The reply that answers `request`: the chosen one, else this one.
    ScriptedReply Resolved(const RecordedRequest& request) const;
    // The piece size and pause of a paced reply; a piece size of 0 for a reply sent at once.
    std::size_t PieceBytes() const { return m_PieceBytes; }
    std::chrono::milliseconds Pause() const { return m_Pause; }
    // The HTTP answer to `request`, headers and body, cut where the script says.
    std::string Render(const RecordedRequest& request) const;

private:
    ScriptedReply() = default;

    bool m_Silent = false;
    bool m_HangUp = false;
    std::function<ScriptedReply(const RecordedRequest&)> m_Choose;
    int m_Status = 200;
    std::string m_ContentType;
    std::function<std::string(const RecordedRequest&)> m_Body;
    std::optional<std::size_t> m_SentBytes;
    std::size_t m_PieceBytes = 0;
    std::chrono::milliseconds m_Pause{0};
};

} // namespace Platform::TarvosServer
