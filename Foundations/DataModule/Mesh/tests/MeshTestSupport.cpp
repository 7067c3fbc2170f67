#include "MeshTestSupport.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <iostream>

namespace MeshTest {

using namespace Orvane::ObjectsIO;

std::string XmlLintComplaint(const std::string& text) {
    if (!OrvaneTest::HaveTool("xmllint")) {
        std::cerr << "xmllint is not installed: the well-formedness check is skipped\n";
        return std::string();
    }
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("document.xml");
    OrvaneTest::WriteFile(path, text);
    const OrvaneTest::ToolResult result = OrvaneTest::RunTool({"xmllint", "--noout", path}, OrvaneTest::ToolErrors::Capture);
    return result.Succeeded() ? std::string() : "xmllint: " + result.output;
}

MeshNodePtr Node(MeshPartType part, const std::string& payload, MeshBufferType type) {
    auto node = std::make_shared<MeshNode>(part);
    if (!payload.empty()) {
        node->SetBuffer(std::make_shared<MeshBuffer>(payload.data(), payload.size(), type));
    }
    return node;
}

ProcessingElementPtr Processing(MeshPartType part, const std::string& payload, const std::string& version) {
    auto element = std::make_shared<ProcessingElement>();
    element->SetPart(part);
    element->SetVersion(version);
    element->GetBuffer()->Set(payload.data(), payload.size(), MeshBufferXmlFile);
    return element;
}

std::string PlainData(const MeshBufferPtr& buffer) {
    return buffer ? std::string(buffer->GetData(), buffer->GetSize()) : std::string("<no buffer>");
}

} // namespace MeshTest
