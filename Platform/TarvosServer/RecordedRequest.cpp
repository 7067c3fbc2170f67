/*
 * Looks up the headers of a received request and reads its SOAP envelope with pugixml. Elements
 * are matched by local name, so the prefixes a client picks make no difference. ParseSoap needs
 * `body` filled first; it works from the envelope inwards and stops at the first level it does not
 * find, leaving the deeper fields empty.
 */
#include "TarvosServer/RecordedRequest.h"

#include <pugixml.hpp>

#include <strings.h>

namespace Platform::TarvosServer {

namespace {

// "soap:Body" gives "Body"; a null node has an empty name and so gives an empty string.
std::string LocalName(const char* name) {
    const std::string text = name;
    const std::string::size_type colon = text.find(':');
    return colon == std::string::npos ? text : text.substr(colon + 1);
}

// The namespace URI that the element's prefix (or the default namespace) stands for where it is.
std::string NamespaceOf(pugi::xml_node element) {
    const std::string name = element.name();
    const std::string::size_type colon = name.find(':');
    const std::string attribute = colon == std::string::npos ? "xmlns" : "xmlns:" + name.substr(0, colon);
    // Walks outwards, so the nearest declaration wins, as XML scoping has it: for "soap:Body",
    // "xmlns:soap" is looked for on the element, then on each ancestor.
    for (pugi::xml_node node = element; node; node = node.parent()) {
        if (const pugi::xml_attribute declared = node.attribute(attribute.c_str()))
            return declared.value();
    }
    return std::string();
}

pugi::xml_node FirstElement(pugi::xml_node parent, const char* localName = nullptr) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element &&
            (localName == nullptr || LocalName(child.name()) == localName))
            return child;
    }
    return pugi::xml_node();
}

} // namespace

std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0)
            return value;
    }
    return std::string();
}

// Tells a header sent with an empty value from one not sent, which Header answers alike.
bool RecordedRequest::HasHeader(const std::string& name) const {
    for (const auto& header : headers) {
        if (strcasecmp(header.first.c_str(), name.c_str()) == 0)
            return true;
    }
    return false;
}

void RecordedRequest::ParseSoap() {
    envelopeNamespace.clear();
    operation.clear();
    operationNamespace.clear();
    members.clear();
    hasSoapHeader = false;
    pugi::xml_document document;
    if (!document.load_buffer(body.data(), body.size()))
        return;
    const pugi::xml_node envelope = FirstElement(document);
    if (LocalName(envelope.name()) != "Envelope")
        return;
    envelopeNamespace = NamespaceOf(envelope);
    hasSoapHeader = FirstElement(envelope, "Header");
    // Null nodes have no children, so the one check below covers both a missing and an empty Body.
    const pugi::xml_node request = FirstElement(FirstElement(envelope, "Body"));
    if (!request)
        return;
    operation = LocalName(request.name());
    operationNamespace = NamespaceOf(request);
    for (pugi::xml_node child = FirstElement(request); child; child = child.next_sibling()) {
        // Takes the text directly inside the child; one holding only nested elements is listed
        // with empty text.
        if (child.type() == pugi::node_element)
            members.push_back({LocalName(child.name()), child.text().get()});
    }
}

} // namespace Platform::TarvosServer
