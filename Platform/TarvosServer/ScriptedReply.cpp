#include "TarvosServer/ScriptedReply.h"

#include <utility>

namespace Platform::TarvosServer {

namespace {

constexpr char Soap11Namespace[] = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr char Soap12Namespace[] = "http://www.w3.org/2003/05/soap-envelope";

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string ContentType(ScriptedReply::SoapVersion version) {
    return version == ScriptedReply::SoapVersion::Soap11 ? "text/xml; charset=utf-8"
                                                         : "application/soap+xml; charset=utf-8";
}

std::string Envelope(ScriptedReply::SoapVersion version, const std::string& body) {
    const char* uri = version == ScriptedReply::SoapVersion::Soap11 ? Soap11Namespace : Soap12Namespace;
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"") +
           uri + "\"><SOAP-ENV:Body>" + body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>\n";
}

// The answer element of the request, around `content` written with the prefix "a".
std::string AnswerElement(const RecordedRequest& request, const std::string& content) {
    const std::string name = "a:" + request.operation + "Response";
    return "<" + name + " xmlns:a=\"" + Escaped(request.operationNamespace) + "\">" + content + "</" + name +
           ">";
}

std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
    for (std::string::size_type at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

ScriptedReply ScriptedReply::Answer(const std::string& returnText, SoapVersion version) {
    return Computed([returnText](const RecordedRequest&) { return returnText; }, version);
}

ScriptedReply ScriptedReply::Computed(std::function<std::string(const RecordedRequest&)> returnText,
                                      SoapVersion version) {
    ScriptedReply reply;
    reply.m_ContentType = ContentType(version);
    reply.m_Body = [version, returnText = std::move(returnText)](const RecordedRequest& request) {
        return Envelope(version,
                        AnswerElement(request, "<a:return>" + Escaped(returnText(request)) + "</a:return>"));
    };
    return reply;
}

ScriptedReply ScriptedReply::AnswerWithoutReturn(SoapVersion version) {
    ScriptedReply reply;
    reply.m_ContentType = ContentType(version);
    reply.m_Body = [version](const RecordedRequest& request) {
        return Envelope(version, AnswerElement(request, std::string()));
    };
    return reply;
}

ScriptedReply ScriptedReply::Fault(const std::string& code, const std::string& faultString,
                                   SoapVersion version) {
    ScriptedReply reply;
    reply.m_Status = 500;
    reply.m_ContentType = ContentType(version);
    std::string fault;
    if (version == SoapVersion::Soap11)
        fault = "<SOAP-ENV:Fault><faultcode>SOAP-ENV:" + Escaped(code) + "</faultcode><faultstring>" +
                Escaped(faultString) + "</faultstring></SOAP-ENV:Fault>";
    else
        fault = "<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:" + Escaped(code) +
                "</SOAP-ENV:Value></SOAP-ENV:Code><SOAP-ENV:Reason><SOAP-ENV:Text xml:lang=\"en\">" +
                Escaped(faultString) + "</SOAP-ENV:Text></SOAP-ENV:Reason></SOAP-ENV:Fault>";
    const std::string body = Envelope(version, fault);
    reply.m_Body = [body](const RecordedRequest&) { return body; };
    return reply;
}

ScriptedReply ScriptedReply::Canned(int status, const std::string& contentType, const std::string& body) {
    ScriptedReply reply;
    reply.m_Status = status;
    reply.m_ContentType = contentType;
    reply.m_Body = [body](const RecordedRequest& request) {
        return Replaced(Replaced(body, "{ns}", Escaped(request.operationNamespace)), "{operation}",
                        request.operation);
    };
    return reply;
}

ScriptedReply ScriptedReply::HttpError(int status) {
    const std::string text = std::to_string(status) + " " + Reason(status) + "\n";
    return Canned(status, "text/plain; charset=utf-8", text);
}

ScriptedReply ScriptedReply::CutOff(ScriptedReply reply, std::size_t sentBytes) {
    reply.m_SentBytes = sentBytes;
    return reply;
}

ScriptedReply ScriptedReply::Silence() {
    ScriptedReply reply;
    reply.m_Silent = true;
    return reply;
}

ScriptedReply ScriptedReply::HangUp() {
    ScriptedReply reply;
    reply.m_HangUp = true;
    return reply;
}

ScriptedReply ScriptedReply::Chosen(std::function<ScriptedReply(const RecordedRequest&)> choose) {
    ScriptedReply reply;
    reply.m_Choose = std::move(choose);
    return reply;
}

std::string ScriptedReply::Render(const RecordedRequest& request) const {
    if (m_Choose)
        return m_Choose(request).Render(request);
    if (m_Silent || m_HangUp)
        return std::string();
    const std::string body = m_Body ? m_Body(request) : std::string();
    std::string answer = "HTTP/1.1 " + std::to_string(m_Status) + " " + Reason(m_Status) + "\r\n";
    answer += "Server: loopback\r\n";
    answer += "Content-Type: " + m_ContentType + "\r\n";
    answer += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    answer += "Connection: close\r\n\r\n";
    answer += m_SentBytes ? body.substr(0, *m_SentBytes) : body;
    return answer;
}

} // namespace Platform::TarvosServer
