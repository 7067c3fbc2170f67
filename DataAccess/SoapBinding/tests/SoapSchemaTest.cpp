#include "MessageCases.h"
#include "SoapTestSupport.h"

#include "SoapBinding/SoapContext.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace SoapTest;

// Every request written by the binding, judged by xmllint: each whole message is well-formed XML, and each
// request element (taken out of its Body with its namespace) is valid against the schema of its namespace
// that soapcpp2 wrote from the interface header, so members are in the schema's order and of its types.
TEST(SoapSchemas, EveryRequestIsWellFormedAndValidAgainstItsSchema) {
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    OrvaneTest::ScopedTempDir dir;
    TarvosInterfaces::SoapContext context;
    std::vector<std::string> messages;
    std::map<std::string, std::vector<std::string>> bodiesByPrefix;
    for (const RequestCase& request : RequestCases()) {
        const std::string what = std::string(request.prefix) + "-" + request.operation;
        DistinctValues values(what);
        std::string message;
        std::size_t counted = 0;
        ASSERT_EQ(request.write(context, true, values, message, counted), 0) << what;
        messages.push_back(dir.File(what + "-message.xml"));
        OrvaneTest::WriteFile(messages.back(), message);

        const auto parsed = Parse(message);
        ASSERT_TRUE(parsed->parsed) << what;
        pugi::xml_document body;
        pugi::xml_node element = body.append_copy(parsed->body.first_child());
        element.append_attribute(("xmlns:" + std::string(request.prefix)).c_str()) =
            GroupNamespace(request.prefix).c_str();
        bodiesByPrefix[request.prefix].push_back(dir.File(what + "-body.xml"));
        ASSERT_TRUE(body.save_file(bodiesByPrefix[request.prefix].back().c_str(), "", pugi::format_raw));
    }

    std::vector<std::string> wellFormed = {"xmllint", "--noout"};
    wellFormed.insert(wellFormed.end(), messages.begin(), messages.end());
    const OrvaneTest::ToolResult parsedAll = OrvaneTest::RunTool(wellFormed, OrvaneTest::ToolErrors::Capture);
    EXPECT_TRUE(parsedAll.Succeeded()) << parsedAll.output;

    ASSERT_EQ(bodiesByPrefix.size(), 4u);
    for (const auto& [prefix, bodies] : bodiesByPrefix) {
        std::vector<std::string> validate = {"xmllint", "--noout", "--schema",
                                             std::string(ORVANE_SOAP_SCHEMA_DIR) + "/" + prefix + ".xsd"};
        validate.insert(validate.end(), bodies.begin(), bodies.end());
        const OrvaneTest::ToolResult valid = OrvaneTest::RunTool(validate, OrvaneTest::ToolErrors::Capture);
        EXPECT_TRUE(valid.Succeeded()) << prefix << ": " << valid.output;
    }
}

// The schemas are a judge worth having: a request whose members stand in another order fails them.
TEST(SoapSchemas, MembersInAnotherOrderFailTheSchema) {
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    OrvaneTest::ScopedTempDir dir;
    const std::string body = dir.File("swapped.xml");
    OrvaneTest::WriteFile(body,
                          WithNamespaces("<ns1:setVolume xmlns:ns1=\"{ns1}\">"
                                         "<ns1:p02_xmlVolumeCompleteInfo>x</ns1:p02_xmlVolumeCompleteInfo>"
                                         "<ns1:p01_volumeUID>v</ns1:p01_volumeUID></ns1:setVolume>"));
    const OrvaneTest::ToolResult result = OrvaneTest::RunTool(
        {"xmllint", "--noout", "--schema", std::string(ORVANE_SOAP_SCHEMA_DIR) + "/ns1.xsd", body},
        OrvaneTest::ToolErrors::Capture);
    EXPECT_FALSE(result.Succeeded()) << result.output;
}

// The service descriptions that soapcpp2 wrote from the interface header name, for each binding, the
// catalogue's operations in its order, with the SOAP action "urn:" and the operation's name for the nine
// services that the client calls and none for the others.
TEST(SoapSchemas, EveryBindingCarriesTheCataloguesOperationsAndActions) {
    std::map<std::string, std::vector<const Operation*>> operationsByService;
    for (const Operation& operation : Operations())
        operationsByService[operation.service].push_back(&operation);
    ASSERT_EQ(operationsByService.size(), 18u);
    for (const auto& [service, operations] : operationsByService) {
        for (const char* version : {"Soap11Binding", "Soap12Binding"}) {
            const std::string binding = service + version;
            pugi::xml_document description;
            ASSERT_TRUE(description.load_file(
                (std::string(ORVANE_SOAP_SCHEMA_DIR) + "/" + binding + ".wsdl").c_str()))
                << binding;
            const pugi::xml_node bindingElement =
                description.document_element().find_child_by_attribute("binding", "name", binding.c_str());
            ASSERT_TRUE(bindingElement) << binding;
            std::vector<std::string> names, actions, expectedNames, expectedActions;
            for (pugi::xml_node operation : bindingElement.children("operation")) {
                names.push_back(operation.attribute("name").value());
                actions.push_back(operation.child("SOAP:operation").attribute("soapAction").value());
            }
            for (const Operation* operation : operations) {
                expectedNames.push_back(operation->name);
                expectedActions.push_back(operation->action == "-" ? "" : operation->action);
            }
            EXPECT_EQ(names, expectedNames) << binding;
            EXPECT_EQ(actions, expectedActions) << binding;
        }
    }
}

} // namespace
