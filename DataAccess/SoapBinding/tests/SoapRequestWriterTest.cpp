/*
 * Runs requests through the binding's writer and compares the resulting XML with the operation
 * catalogue, element by element or as exact text. Most tests loop over the request cases: a value
 * source fills the members, the case writes the message, the support code parses it, and the
 * Body's elements are held against the catalogue and against what the value source recorded. The
 * loops share one context across requests, so state left behind by one message can show up in a
 * later one. The tests on escaping, shared texts and a missing request fill the generated wrappers
 * by hand and search or parse the output.
 */
#include "MessageCases.h"
#include "SoapTestSupport.h"

#include "SoapBinding/SoapAnswerReader.h"
#include "SoapBinding/SoapContext.h"
#include "SoapBinding/SoapRequestWriter.h"

#include "soapH.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace SoapTest;
using TarvosInterfaces::SoapAnswerReader;
using TarvosInterfaces::SoapContext;

const char Soap11Envelope[] = "http://schemas.xmlsoap.org/soap/envelope/";

// The names of a node's element children.
std::vector<std::string> ChildNames(pugi::xml_node node) {
    std::vector<std::string> names;
    // Elements skips text and comment nodes, so the names line up one to one with the members that
    // were written.
    for (pugi::xml_node child : Elements(node))
        names.push_back(child.name());
    return names;
}

// Checks the frame every request shares: a SOAP 1.1 envelope, no header, a Body; returns the Body's elements.
std::vector<pugi::xml_node> CheckEnvelope(const ParsedMessage& parsed, const std::string& what) {
    // The checks are EXPECT because gtest's ASSERT macros return without a value and so cannot
    // stand in a function that returns one. Going on after a failed parse is harmless: pugixml's
    // null nodes give empty names, empty attributes and no children, so the later checks fail
    // instead of crashing.
    EXPECT_TRUE(parsed.parsed) << what;
    EXPECT_STREQ(parsed.envelope.name(), "SOAP-ENV:Envelope") << what;
    EXPECT_STREQ(parsed.envelope.attribute("xmlns:SOAP-ENV").value(), Soap11Envelope) << what;
    EXPECT_STREQ(parsed.envelope.attribute("xmlns:SOAP-ENC").value(),
                 "http://schemas.xmlsoap.org/soap/encoding/")
        << what;
    // The list must hold exactly one name, so a SOAP-ENV:Header or a second Body fails here too.
    EXPECT_EQ(ChildNames(parsed.envelope), std::vector<std::string>{"SOAP-ENV:Body"}) << what;
    return Elements(parsed.body);
}

TEST(SoapRequests, TheCatalogueAndTheBindingNameTheSameOperations) {
    // An operation without a request element gets the suffix " (none)", so one that sits in the
    // wrong list of cases differs between the two sets as well as one that is missing.
    std::set<std::string> catalogue;
    for (const Operation& operation : Operations())
        catalogue.insert(operation.prefix + ":" + operation.name + (operation.hasRequest ? "" : " (none)"));
    std::set<std::string> binding;
    for (const RequestCase& request : RequestCases())
        binding.insert(std::string(request.prefix) + ":" + request.operation);
    for (const EmptyRequestCase& request : EmptyRequestCases())
        binding.insert(std::string(request.prefix) + ":" + request.operation + " (none)");
    EXPECT_EQ(binding, catalogue);
    // Sets drop duplicates, so a case listed twice would pass the comparison above; the sizes
    // catch that. The 119 cases with a request and the 7 empty ones make up the 126 operations.
    EXPECT_EQ(RequestCases().size(), 119u);
    EXPECT_EQ(Operations().size(), 126u);
}

// Every member of every request set to a text (number, flag) of its own: the Body holds the request element
// in its group's namespace with the catalogue's children in the catalogue's order, irregular names included,
// each holding its value; the wrappers of both bindings write the same Body; the counting pass counted the
// bytes that were written.
TEST(SoapRequests, EveryRequestWritesTheCataloguesChildrenInOrder) {
    SoapContext context;
    for (const RequestCase& request : RequestCases()) {
        const std::string what = std::string(request.prefix) + ":" + request.operation;
        const Operation* operation = FindOperation(request.prefix, request.operation);
        // The pointer is dereferenced further down, so an operation unknown to the catalogue has
        // to end the test here.
        ASSERT_NE(operation, nullptr) << what;
        // Indexed by the soap12 flag: false fills bodies[0] and true bodies[1].
        std::string bodies[2];
        for (const bool soap12 : {false, true}) {
            // Built afresh for each binding from the same seed, so both rounds give equal values
            // and the Bodies can be compared. It owns the texts and numbers that the request
            // members point to, so it must outlive the write.
            DistinctValues values(what);
            std::string message;
            std::size_t counted = 0;
            ASSERT_EQ(request.write(context, soap12, values, message, counted), SOAP_OK) << what;
            EXPECT_EQ(counted, message.size()) << what;
            const auto parsed = Parse(message);
            const std::vector<pugi::xml_node> body = CheckEnvelope(*parsed, what);
            // body[0] is read from here on, so an empty Body must stop the test first.
            ASSERT_EQ(body.size(), 1u) << what;
            EXPECT_EQ(body[0].name(), what);
            EXPECT_EQ(parsed->envelope.attribute(("xmlns:" + operation->prefix).c_str()).value(),
                      GroupNamespace(operation->prefix))
                << what;
            std::vector<std::string> expectedNames;
            for (const Member& member : operation->members)
                expectedNames.push_back(operation->prefix + ":" + member.name);
            EXPECT_EQ(ChildNames(body[0]), expectedNames) << what;
            std::vector<std::string> texts;
            for (pugi::xml_node child : Elements(body[0]))
                texts.push_back(child.text().get());
            // The parser has already resolved the escapes, so the texts are compared with the
            // plain values, such as "ns1:getVolumeInfo/0 <a&b> " and a letter e with an acute
            // accent. Since the values differ by place, two swapped members of type text would
            // show.
            EXPECT_EQ(texts, values.Wire()) << what;
            // Ids and xsi:type attributes belong to the encoded style of SOAP; a literal request
            // element carries neither.
            EXPECT_FALSE(body[0].attribute("id") || body[0].attribute("xsi:type")) << what;
            bodies[soap12] = OuterXml(parsed->body);
        }
        EXPECT_EQ(bodies[0], bodies[1]) << what;
    }
}

// Each member once null and once empty: a null member writes no element, an empty text an empty element (a
// number zero, a flag false).
TEST(SoapRequests, NullMembersWriteNoElementAndEmptyTextsAnEmptyOne) {
    SoapContext context;
    for (const RequestCase& request : RequestCases()) {
        const std::string what = std::string(request.prefix) + ":" + request.operation;
        const Operation* operation = FindOperation(request.prefix, request.operation);
        ASSERT_NE(operation, nullptr) << what;
        // The values alternate between null and empty, so the two rounds complement each other.
        // With true the members at places 0, 2, 4 are null and those at 1, 3, 5 empty; with false
        // it is the other way round.
        for (const bool nullFirst : {true, false}) {
            NullOrEmptyValues values(nullFirst);
            std::string message;
            std::size_t counted = 0;
            ASSERT_EQ(request.write(context, true, values, message, counted), SOAP_OK) << what;
            const auto parsed = Parse(message);
            const std::vector<pugi::xml_node> body = CheckEnvelope(*parsed, what);
            ASSERT_EQ(body.size(), 1u) << what;
            std::vector<std::string> expected;
            std::vector<std::string> expectedTexts;
            for (std::size_t i = 0; i < operation->members.size(); ++i) {
                // Nulls() is filled in the order in which the members are visited, so this index
                // is right only while that order equals the catalogue's.
                if (values.Nulls()[i])
                    continue;
                const std::string& kind = operation->members[i].kind;
                expected.push_back(operation->prefix + ":" + operation->members[i].name);
                // What an empty value looks like on the wire depends on the kind: an int points to
                // 0, a boolean to false, and the remaining kinds are expected as empty text.
                expectedTexts.push_back(kind == "int" ? "0" : kind == "boolean" ? "false" : "");
            }
            EXPECT_EQ(ChildNames(body[0]), expected) << what;
            std::vector<std::string> texts;
            for (pugi::xml_node child : Elements(body[0])) {
                texts.push_back(child.text().get());
                // A null member is expressed by leaving its element out, so an element that is
                // present must not be marked as nil.
                EXPECT_FALSE(child.attribute("xsi:nil")) << what;
            }
            EXPECT_EQ(texts, expectedTexts) << what;
        }
    }
}

TEST(SoapRequests, OperationsWithoutRequestElementWriteAnEmptyBody) {
    SoapContext context;
    // Guards against an empty list, with which the loop below would pass without testing anything.
    EXPECT_EQ(EmptyRequestCases().size(), 7u);
    for (const EmptyRequestCase& request : EmptyRequestCases()) {
        for (const bool soap12 : {false, true}) {
            std::string message;
            ASSERT_EQ(request.write(context, soap12, message), SOAP_OK) << request.operation;
            const auto parsed = Parse(message);
            EXPECT_TRUE(CheckEnvelope(*parsed, request.operation).empty()) << request.operation;
            // Elements looks at element nodes alone; this check also rules out stray text inside
            // the Body.
            EXPECT_TRUE(parsed->body.first_child().empty()) << message;
        }
    }
}

TEST(SoapRequests, AWrapperWithoutItsRequestWritesAnEmptyBody) {
    SoapContext context;
    __ns34__getVolumeInfo wrapper;
    // The generated put function finds no request behind the pointer. That counts as success, not
    // as an error, and the envelope is still complete.
    wrapper.ns1__getVolumeInfo = nullptr;
    std::string message;
    ASSERT_EQ(TarvosInterfaces::SoapRequestWriter(context).Write(
                  wrapper, soap_serialize___ns34__getVolumeInfo, soap_put___ns34__getVolumeInfo,
                  "-ns34:getVolumeInfo", message),
              SOAP_OK);
    const auto parsed = Parse(message);
    EXPECT_TRUE(CheckEnvelope(*parsed, message).empty());
}

// The envelope declares the whole table, in its order: the SOAP and schema namespaces, the bindings by their
// prefixes as text, each group's namespace among them; each binding's namespace is its group's followed by
// its name.
TEST(SoapRequests, EveryRequestDeclaresTheNamespaceTableInOrder) {
    SoapContext context;
    DistinctValues values("order");
    std::string message;
    std::size_t counted = 0;
    ASSERT_EQ(RequestCases().front().write(context, true, values, message, counted), SOAP_OK);
    const auto parsed = Parse(message);
    std::vector<std::string> prefixes;
    for (pugi::xml_attribute attribute : parsed->envelope.attributes())
        prefixes.push_back(attribute.name());
    // The finished list has 44 names: these 4, the 26 from ns10 to ns35, and the 14 spelled out
    // below because their order is not numeric. Comparing vectors makes a missing, extra or moved
    // declaration fail.
    std::vector<std::string> expected = {"xmlns:SOAP-ENV", "xmlns:SOAP-ENC", "xmlns:xsi", "xmlns:xsd"};
    for (int number = 10; number <= 35; ++number)
        expected.push_back("xmlns:ns" + std::to_string(number));
    for (const char* prefix : {"ns2", "ns36", "ns37", "ns3", "ns38", "ns39", "ns4", "ns40", "ns5", "ns6",
                               "ns7", "ns1", "ns8", "ns9"})
        expected.push_back(std::string("xmlns:") + prefix);
    EXPECT_EQ(prefixes, expected);

    EXPECT_STREQ(parsed->envelope.attribute("xmlns:xsi").value(),
                 "http://www.w3.org/2001/XMLSchema-instance");
    EXPECT_STREQ(parsed->envelope.attribute("xmlns:xsd").value(), "http://www.w3.org/2001/XMLSchema");
    for (const char* group : {"ns1", "ns2", "ns3", "ns4"})
        EXPECT_EQ(parsed->envelope.attribute((std::string("xmlns:") + group).c_str()).value(),
                  GroupNamespace(group));
    // One message is enough to check the bindings of the whole catalogue, because the envelope
    // declares them whatever operation it carries. For a service S in group ns1 the two namespaces
    // end in "/SSoap11Binding" and "/SSoap12Binding".
    for (const Operation& operation : Operations()) {
        const std::string group = GroupNamespace(operation.prefix);
        EXPECT_EQ(parsed->envelope.attribute(("xmlns:" + operation.soap11).c_str()).value(),
                  group + "/" + operation.service + "Soap11Binding");
        EXPECT_EQ(parsed->envelope.attribute(("xmlns:" + operation.soap12).c_str()).value(),
                  group + "/" + operation.service + "Soap12Binding");
    }
}

// Markup characters are escaped and a carriage return travels as a character reference (an XML reader would
// turn it into a line feed); everything else (line feeds, tabs, quotes, bytes of UTF-8 texts) goes unchanged.
TEST(SoapRequests, TextsAreEscapedOnlyWhereXmlNeedsIt) {
    SoapContext context;
    // An array and not a literal, because the generated members are pointers to non-const char.
    // The letter after \xa9 must not be a hexadecimal digit, or the compiler would take it into
    // the escape; j is not one.
    char text[] = "a&b<c>d\re\nf\tg\"h'i\xc3\xa9j";
    _ns1__getStudyUID request;
    request.volumeUID = text;
    __ns34__getStudyUID wrapper;
    // The wrapper holds the address of a local request, which therefore has to live until Write
    // returns.
    wrapper.ns1__getStudyUID = &request;
    std::string message;
    ASSERT_EQ(TarvosInterfaces::SoapRequestWriter(context).Write(wrapper, soap_serialize___ns34__getStudyUID,
                                                                 soap_put___ns34__getStudyUID,
                                                                 "-ns34:getStudyUID", message),
              SOAP_OK);
    // The match includes both tags, so it fixes the whole value: & < > and the carriage return are
    // replaced, while \n, \t, both kinds of quote and the two UTF-8 bytes stand as they were
    // given.
    EXPECT_NE(message.find("<ns1:volumeUID>a&amp;b&lt;c&gt;d&#xD;e\nf\tg\"h'i\xc3\xa9j</ns1:volumeUID>"),
              std::string::npos)
        << message;
}

// A literal request refers to nothing: a text that two members share is written in full twice, without ids
// and references.
TEST(SoapRequests, ATextSharedByTwoMembersIsWrittenTwiceWithoutReferences) {
    SoapContext context;
    char shared[] = "same";
    _ns1__unlinkImageFromAnalysis3D request;
    // In gSOAP's names _USCORE stands for an underscore of the XML name, so this member is written
    // as p01_analysis3DUID. Both members get the same address, not just equal texts, because gSOAP
    // recognises shared data by its address.
    request.p01_USCOREanalysis3DUID = shared;
    request.p02_USCOREimageUID = shared;
    __ns6__unlinkImageFromAnalysis3D wrapper;
    wrapper.ns1__unlinkImageFromAnalysis3D = &request;
    // Kept in a variable because CountedLength is asked for after Write.
    TarvosInterfaces::SoapRequestWriter writer(context);
    std::string message;
    ASSERT_EQ(writer.Write(wrapper, soap_serialize___ns6__unlinkImageFromAnalysis3D,
                           soap_put___ns6__unlinkImageFromAnalysis3D, "-ns6:unlinkImageFromAnalysis3D",
                           message),
              SOAP_OK);
    // A shared text must be counted as often as it is written, or the counted length would fall
    // short of the message.
    EXPECT_EQ(writer.CountedLength(), message.size());
    // The two elements are matched as one piece with their bare start tags, so an id attribute on
    // either of them would break the match.
    EXPECT_NE(
        message.find("<ns1:unlinkImageFromAnalysis3D><ns1:p01_analysis3DUID>same</ns1:p01_analysis3DUID>"
                     "<ns1:p02_imageUID>same</ns1:p02_imageUID></ns1:unlinkImageFromAnalysis3D>"),
        std::string::npos)
        << message;
    EXPECT_EQ(message.find("href"), std::string::npos);
}

// What an answer sets (its SOAP version, namespaces of its own) does not reach the next request.
TEST(SoapRequests, ARequestAfterASoap12AnswerIsSoap11Again) {
    SoapContext context;
    _ns1__getVolumeInfoResponse answer;
    // The answer uses the SOAP 1.2 envelope namespace and the prefixes e and r, which are not
    // those of the requests, so anything the context kept from it would change the next envelope.
    ASSERT_EQ(SoapAnswerReader(context).Read(
                  WithNamespaces("<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" "
                                 "xmlns:r=\"{ns1}\"><e:Body><r:getVolumeInfoResponse><r:return>x</r:return>"
                                 "</r:getVolumeInfoResponse></e:Body></e:Envelope>"),
                  "ns1:getVolumeInfoResponse", answer),
              SOAP_OK);
    DistinctValues values("after");
    std::string message;
    std::size_t counted = 0;
    // The same context must be used here; a new one would have nothing to forget.
    ASSERT_EQ(RequestCases().front().write(context, true, values, message, counted), SOAP_OK);
    const auto parsed = Parse(message);
    // Fails if the envelope carries the SOAP 1.2 namespace or another prefix than SOAP-ENV.
    CheckEnvelope(*parsed, message);
    EXPECT_EQ(Elements(parsed->body).size(), 1u);
}

} // namespace
