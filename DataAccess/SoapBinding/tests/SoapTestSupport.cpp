/*
 * Supplies the catalogue of operations, the values that fill request members and the parsing that
 * the tests compare with. The catalogue is read from a text file on first use and kept for the
 * rest of the run. The visitors are handed one member pointer at a time: two of them set it and
 * note what they set, the third notes what it finds, so their records follow the order of the
 * visits. The pointers that they hand out lead into the visitor itself, which must therefore
 * outlive the request.
 */
#include "SoapTestSupport.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

namespace SoapTest {

namespace {

std::vector<Operation> LoadOperations() {
    std::vector<Operation> operations;
    std::istringstream lines(
        OrvaneTest::ReadFile(OrvaneTest::TestDataDir() + "/soap-binding/operations.txt"));
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comment lines starting with # are not operations.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Operation operation;
        // Six fields split by white space come first, in this fixed order; whatever follows on the
        // line is a member.
        fields >> operation.service >> operation.prefix >> operation.soap11 >> operation.soap12 >>
            operation.name >> operation.action;
        operation.hasRequest = true;
        for (std::string member; fields >> member;) {
            // A marker and not a member: it tells an operation without a request element from one
            // whose request element has no members.
            if (member == "(none)") {
                operation.hasRequest = false;
                continue;
            }
            const auto colon = member.find(':');
            // A member without a colon is a text; "count:int" becomes the name count and the kind
            // int.
            operation.members.push_back(colon == std::string::npos
                                            ? Member{member, "string"}
                                            : Member{member.substr(0, colon), member.substr(colon + 1)});
        }
        operations.push_back(std::move(operation));
    }
    return operations;
}

} // namespace

const std::vector<Operation>& Operations() {
    // Loaded once, so the pointers that FindOperation returns stay valid for the rest of the run.
    static const std::vector<Operation> operations = LoadOperations();
    return operations;
}

const Operation* FindOperation(const std::string& prefix, const std::string& name) {
    for (const Operation& operation : Operations())
        if (operation.prefix == prefix && operation.name == name)
            return &operation;
    return nullptr;
}

std::string GroupNamespace(const std::string& prefix) {
    if (prefix == "ns1")
        return ORVANE_TARVOS_REMOTE_SERVICES_NAMESPACE;
    if (prefix == "ns2")
        return ORVANE_TARVOS_ACQUISITION_NAMESPACE;
    if (prefix == "ns3")
        return ORVANE_TARVOS_APPLICATION_NAMESPACE;
    if (prefix == "ns4")
        return ORVANE_TARVOS_IMPORT_NAMESPACE;
    // Records a failure without ending the test; the empty namespace then goes back to the caller.
    ADD_FAILURE() << "no group prefix: " << prefix;
    return {};
}

std::string WithNamespaces(std::string text) {
    std::string upper = GroupNamespace("ns1");
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The search resumes where the replacement begins, so the loop ends only because no namespace
    // contains its own placeholder. The 5 is the length of "{NS1}".
    for (auto at = text.find("{NS1}"); at != std::string::npos; at = text.find("{NS1}", at))
        text.replace(at, 5, upper);
    for (const char* prefix : {"ns1", "ns2", "ns3", "ns4"}) {
        const std::string placeholder = std::string("{") + prefix + "}";
        for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
            text.replace(at, placeholder.size(), GroupNamespace(prefix));
    }
    return text;
}

void DistinctValues::Visit(char*& text) {
    // Markup characters and a non-ASCII letter travel in every text, as documents and names do.
    m_Wire.push_back(m_Seed + "/" + std::to_string(m_Wire.size()) + " <a&b> \xc3\xa9");
    // Each text is allocated on its own, so its address stays the same when the vector grows;
    // members already set keep pointing to it.
    m_Texts.push_back(std::make_unique<std::string>(m_Wire.back()));
    text = m_Texts.back()->data();
}

void DistinctValues::Visit(int*& number) {
    const int place = static_cast<int>(m_Wire.size());
    // The place makes the number unique and its parity gives the sign: place 2 gives 1002, place 3
    // gives -1003.
    m_Numbers.push_back(std::make_unique<int>(place % 2 ? -1000 - place : 1000 + place));
    m_Wire.push_back(std::to_string(*m_Numbers.back()));
    number = m_Numbers.back().get();
}

void DistinctValues::Visit(bool*& flag) {
    // A flag has two values only, so it follows the place: true at even places, false at odd ones.
    m_Flags.push_back(std::make_unique<bool>(m_Wire.size() % 2 == 0));
    m_Wire.push_back(*m_Flags.back() ? "true" : "false");
    flag = m_Flags.back().get();
}

// Returns the current turn and flips it for the next member, whatever the member's type, so the
// turns run across texts, numbers and flags alike.
bool NullOrEmptyValues::Next() {
    const bool null = m_NullNext;
    m_NullNext = !m_NullNext;
    m_Nulls.push_back(null);
    return null;
}

void NullOrEmptyValues::Visit(char*& text) {
    // The empty members of one type share a single target, so several of them may hold the same
    // address.
    text = Next() ? nullptr : m_Empty;
}

void NullOrEmptyValues::Visit(int*& number) {
    number = Next() ? nullptr : &m_Zero;
}

void NullOrEmptyValues::Visit(bool*& flag) {
    flag = Next() ? nullptr : &m_False;
}

void RecordedValues::Visit(char*& text) {
    // The text is copied, so the record outlives the message's memory; a null pointer becomes
    // nullopt and "" stays an empty text.
    m_Values.push_back(text ? std::optional<std::string>(text) : std::nullopt);
}

void RecordedValues::Visit(int*& number) {
    m_Values.push_back(number ? std::optional<std::string>(std::to_string(*number)) : std::nullopt);
}

void RecordedValues::Visit(bool*& flag) {
    m_Values.push_back(flag ? std::optional<std::string>(*flag ? "true" : "false") : std::nullopt);
}

std::unique_ptr<ParsedMessage> Parse(const std::string& message) {
    // On the heap because the nodes refer to the document inside the same object, and a pugixml
    // document cannot be copied.
    auto parsed = std::make_unique<ParsedMessage>();
    const pugi::xml_parse_result result = parsed->document.load_string(message.c_str());
    parsed->envelope = parsed->document.document_element();
    // Looked up by the literal prefix, so a message that names its envelope otherwise gives a null
    // body.
    parsed->body = parsed->envelope.child("SOAP-ENV:Body");
    parsed->parsed = bool(result);
    return parsed;
}

std::vector<pugi::xml_node> Elements(pugi::xml_node node) {
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    return elements;
}

std::string OuterXml(pugi::xml_node node) {
    std::ostringstream text;
    // Raw format adds no indents or line breaks, so two Bodies can be compared as strings.
    node.print(text, "", pugi::format_raw);
    return text.str();
}

} // namespace SoapTest
