/*
 * Builds the HTTP answers that the loopback server sends. Most factories store a status, a content
 * type and a function that makes the body once the request is known; the others set a flag or a
 * choice instead. CutOff and Paced take a finished reply and change how it is delivered. The
 * server first calls Resolved, which settles any choice, then Render on the result, which joins
 * status line, headers and body into one string.
 */
#include "TarvosServer/ScriptedReply.h"

#include <pugixml.hpp>

#include <sstream>
#include <utility>

namespace Platform::TarvosServer {

namespace {

constexpr char Soap11Namespace[] = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr char Soap12Namespace[] = "http://www.w3.org/2003/05/soap-envelope";

// The SOAP versions differ in media type as well as in envelope namespace, so both follow from the
// same version argument.
std::string ContentType(ScriptedReply::SoapVersion version) {
    return version == ScriptedReply::SoapVersion::Soap11 ? "text/xml; charset=utf-8"
                                                         : "application/soap+xml; charset=utf-8";
}

std::string Saved(const pugi::xml_node& node) {
    std::ostringstream text;
    // Raw format adds no indentation or line breaks, so the whitespace in the output is only what
    // the texts hold.
    node.print(text, "", pugi::format_raw, pugi::encoding_utf8);
    return text.str();
}

// A SOAP envelope of the version, its Body ready to be filled.
class Envelope {
public:
    explicit Envelope(ScriptedReply::SoapVersion version) {
        // Printing a node adds no XML declaration of its own, so it is appended here as the first
        // child.
        pugi::xml_node declaration = m_Document.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "UTF-8";
        pugi::xml_node envelope = m_Document.append_child("SOAP-ENV:Envelope");
        envelope.append_attribute("xmlns:SOAP-ENV") =
            version == ScriptedReply::SoapVersion::Soap11 ? Soap11Namespace : Soap12Namespace;
        m_Body = envelope.append_child("SOAP-ENV:Body");
    }

    pugi::xml_node Body() const { return m_Body; }
    std::string Text() const { return Saved(m_Document); }

private:
    pugi::xml_document m_Document;
    // A handle into m_Document, which owns the node: it and whatever is appended below it last
    // only as long as this Envelope.
    pugi::xml_node m_Body;
};

// The answer element of the request, in the request element's namespace under the prefix "a".
pugi::xml_node AnswerElement(pugi::xml_node body, const RecordedRequest& request) {
    // A request for "getVolumeInfo" is answered by "a:getVolumeInfoResponse".
    pugi::xml_node answer = body.append_child(("a:" + request.operation + "Response").c_str());
    answer.append_attribute("xmlns:a") = request.operationNamespace.c_str();
    return answer;
}

// An element holding the text, written with both tags even when the text is empty.
void AppendText(pugi::xml_node parent, const char* name, const std::string& text) {
    // Setting even an empty string creates a text node, and that node keeps the element from being
    // written as a single self-closing tag.
    parent.append_child(name).text().set(text.c_str());
}

// The text as the value of an attribute, escaped by the XML library: what a canned body's
// placeholder stands for.
std::string AsAttributeValue(const std::string& text) {
    pugi::xml_document document;
    document.append_child("a").append_attribute("v") = text.c_str();
    const std::string element = Saved(document.first_child());
    // Quotes inside the value are saved as entities, so the first and last quote are the
    // delimiters. For a&b the element is <a v="a&amp;b" />: start is 6, the last quote is at 13,
    // and the 7 characters between are returned.
    const std::string::size_type start = element.find('"') + 1;
    return element.substr(start, element.rfind('"') - start);
}

std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
    // The search goes on behind the inserted value, so a value that itself contains the
    // placeholder is not expanded again and the loop ends.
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
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    default:
        // Keeps the status line complete for other codes: 418 gives "418 Status".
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
    // Runs at each rendering, which the server does after recording the request. Work that must be
    // done before the request shows as recorded belongs in Chosen.
    reply.m_Body = [version, returnText = std::move(returnText)](const RecordedRequest& request) {
        Envelope envelope(version);
        AppendText(AnswerElement(envelope.Body(), request), "a:return", returnText(request));
        return envelope.Text();
    };
    return reply;
}

ScriptedReply ScriptedReply::AnswerWithoutReturn(SoapVersion version) {
    ScriptedReply reply;
    reply.m_ContentType = ContentType(version);
    reply.m_Body = [version](const RecordedRequest& request) {
        Envelope envelope(version);
        AnswerElement(envelope.Body(), request);
        return envelope.Text();
    };
    return reply;
}

ScriptedReply ScriptedReply::Fault(const std::string& code, const std::string& faultString,
                                   SoapVersion version) {
    ScriptedReply reply;
    // SOAP over HTTP carries faults with status 500.
    reply.m_Status = 500;
    reply.m_ContentType = ContentType(version);
    Envelope envelope(version);
    pugi::xml_node fault = envelope.Body().append_child("SOAP-ENV:Fault");
    // SOAP 1.1 has flat, unprefixed fault elements, while 1.2 nests prefixed ones. `code` only
    // gets the prefix and is not translated between the versions.
    if (version == SoapVersion::Soap11) {
        AppendText(fault, "faultcode", "SOAP-ENV:" + code);
        AppendText(fault, "faultstring", faultString);
    } else {
        AppendText(fault.append_child("SOAP-ENV:Code"), "SOAP-ENV:Value", "SOAP-ENV:" + code);
        pugi::xml_node text = fault.append_child("SOAP-ENV:Reason").append_child("SOAP-ENV:Text");
        text.append_attribute("xml:lang") = "en";
        text.text().set(faultString.c_str());
    }
    // Nothing in a fault depends on the request, so the text is made once and the function keeps
    // just the string.
    const std::string body = envelope.Text();
    reply.m_Body = [body](const RecordedRequest&) { return body; };
    return reply;
}

ScriptedReply ScriptedReply::Canned(int status, const std::string& contentType, const std::string& body) {
    ScriptedReply reply;
    reply.m_Status = status;
    reply.m_ContentType = contentType;
    reply.m_Body = [body](const RecordedRequest& request) {
        // The namespace is escaped because a URI may hold an ampersand; an element name has no
        // character that needs it.
        return Replaced(Replaced(body, "{ns}", AsAttributeValue(request.operationNamespace)), "{operation}",
                        request.operation);
    };
    return reply;
}

ScriptedReply ScriptedReply::Verbatim(int status, const std::string& contentType, const std::string& body) {
    ScriptedReply reply;
    reply.m_Status = status;
    reply.m_ContentType = contentType;
    // Unlike in Canned, "{ns}" and "{operation}" go out as written.
    reply.m_Body = [body](const RecordedRequest&) { return body; };
    return reply;
}

ScriptedReply ScriptedReply::HttpError(int status) {
    const std::string text = std::to_string(status) + " " + Reason(status) + "\n";
    return Canned(status, "text/plain; charset=utf-8", text);
}

ScriptedReply ScriptedReply::CutOff(ScriptedReply reply, std::size_t sentBytes) {
    // Counts body bytes only: with 0 the headers still go out, and a count beyond the body cuts
    // nothing.
    reply.m_SentBytes = sentBytes;
    return reply;
}

ScriptedReply ScriptedReply::Paced(ScriptedReply reply, std::size_t pieceBytes, std::chrono::milliseconds pause) {
    // Pieces are cut from the whole answer, headers included, with a pause after each: 10 bytes in
    // pieces of 4 go as 4, 4 and 2. A size of 0 sends everything at once.
    reply.m_PieceBytes = pieceBytes;
    reply.m_Pause = pause;
    return reply;
}

ScriptedReply ScriptedReply::Silence() {
    ScriptedReply reply;
    reply.m_Silent = true;
    return reply;
}

ScriptedReply ScriptedReply::HangUp() {
    ScriptedReply reply;
    // Render gives an empty string for this, so the server closes without sending a byte, whereas
    // for Silence it holds the connection open.
    reply.m_HangUp = true;
    return reply;
}

ScriptedReply ScriptedReply::Chosen(std::function<ScriptedReply(const RecordedRequest&)> choose) {
    ScriptedReply reply;
    reply.m_Choose = std::move(choose);
    return reply;
}

ScriptedReply ScriptedReply::Resolved(const RecordedRequest& request) const {
    if (!m_Choose)
        return *this;
    // A choice may itself return a choice, so this repeats until a plain reply is left. Status,
    // cut and pace are those of the chosen reply, not of the one that chose.
    return m_Choose(request).Resolved(request);
}

std::string ScriptedReply::Render(const RecordedRequest& request) const {
    // Runs the choice again if the reply was not resolved first; a choice that counts calls or
    // changes state would then do so twice.
    if (m_Choose)
        return m_Choose(request).Render(request);
    if (m_Silent || m_HangUp)
        return std::string();
    const std::string body = m_Body ? m_Body(request) : std::string();
    std::string answer = "HTTP/1.1 " + std::to_string(m_Status) + " " + Reason(m_Status) + "\r\n";
    answer += "Server: loopback\r\n";
    answer += "Content-Type: " + m_ContentType + "\r\n";
    // Announces the whole body even when it is cut: 100 bytes cut at 40 announce 100 and send 40,
    // so the client sees the connection end early.
    answer += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    answer += "Connection: close\r\n\r\n";
    answer += m_SentBytes ? body.substr(0, *m_SentBytes) : body;
    return answer;
}

} // namespace Platform::TarvosServer
