/*
 * Pins the XML form of a mesh tree in both directions. The text holds the structure, while payload
 * bytes travel beside it in a map, joined to it by the buffer keys. WriteMeshDescription fills
 * both from a tree, and ReadMeshTree needs both, plus the key for protected payloads, to build the
 * tree again. The tests cover shared nodes and buffers, irregular or broken documents, protection
 * and very deep nesting.
 */
#include "Mesh/MeshDescription.h"
#include "Mesh/MeshTreeDocument.h"
#include "MeshTestSupport.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace Orvane::ObjectsIO;
using MeshTest::Node;
using MeshTest::PlainData;
using MeshTest::Processing;

namespace {

// Given both to SetProtocol and to ReadMeshTree. Protected payloads only turn back if the two get
// the same text.
const std::string Key = "1.2.826.0.1.3680043.2.1125.3.7";

// A parse error is recorded but does not stop the test. Nodes taken from the result point into the
// document, so callers must keep it in a variable for as long as they use them.
pugi::xml_document Parsed(const std::string& text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str()));
    return document;
}

// Puts hand-written fragments into the same frame that the writer produces. They go in unescaped,
// so a test can pass any markup, including irregular ones.
std::string Description(const std::string& object3dList, const std::string& processingList, const std::string& meshTree) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><vantel type=\"MeshDescription\" version=\"1.0.0.0\">"
           "<MeshDescription><Object3dList>" + object3dList + "</Object3dList><ProcessingList>" + processingList +
           "</ProcessingList><MeshTree>" + meshTree + "</MeshTree><GeometricProperties/></MeshDescription></vantel>";
}

// Compares the whole text, so added whitespace, a changed section order or a section left out when
// empty would all fail.
TEST(MeshDescriptionDocument, AnEmptyTreeGivesTheFourEmptySectionsCompactly) {
    std::string text;
    MeshBufferMap payloads;
    WriteMeshDescription(MeshTree(), text, payloads);
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"utf-8\"?><vantel type=\"MeshDescription\" version=\"1.0.0.0\">"
                    "<MeshDescription><Object3dList/><ProcessingList/><MeshTree/><GeometricProperties/>"
                    "</MeshDescription></vantel>");
    EXPECT_TRUE(payloads.empty());
    EXPECT_EQ(MeshTest::XmlLintComplaint(text), "");
}

TEST(MeshDescriptionDocument, SharedNodesAreWrittenOnceAndReadBackShared) {
    // A root and two children, the second child holding the root's node again.
    MeshTree tree;
    const MeshNodePtr jaw = Node(9, "jaw surface");
    // Both values have more digits than the text keeps. Six significant digits turn them into
    // 12.3457 and -0.000123457, so the count starts at the first non-zero digit, not at the
    // decimal point.
    jaw->SetMatrixElement(0, 3, 12.3456789);
    jaw->SetMatrixElement(2, 1, -0.000123456789);
    jaw->SetProcessing({Processing(5, "decimation", "2.1")});
    auto* root = tree.InsertRoot(jaw);
    tree.AppendChild(root, Node(31));
    tree.AppendChild(root, jaw);

    std::string text;
    MeshBufferMap payloads;
    WriteMeshDescription(tree, text, payloads);
    EXPECT_EQ(MeshTest::XmlLintComplaint(text), "");
    const pugi::xml_document document = Parsed(text);
    const pugi::xml_node description = document.child("vantel").child("MeshDescription");
    // Three positions but two distinct nodes, so the list has two entries.
    EXPECT_EQ(description.child("Object3dList").select_nodes("Object3d").size(), 2u);
    std::vector<int> positionIds;
    for (const pugi::xpath_node& id : document.select_nodes("//MeshTree//MeshNode/Object3d/@id")) {
        positionIds.push_back(id.attribute().as_int());
    }
    // Ids are given at the first meeting: the root gets 1, the first child 2, and the second
    // child, being the root's node again, refers back to 1.
    EXPECT_EQ(positionIds, (std::vector<int>{1, 2, 1}));
    // A node without a buffer has its id and part only.
    const pugi::xml_node second = description.child("Object3dList").find_child_by_attribute("Object3d", "id", "2");
    EXPECT_EQ(std::distance(second.begin(), second.end()), 1);
    EXPECT_STREQ(second.child("MeshPart").text().get(), "Maxillary right third molar tooth");
    // Six significant digits.
    EXPECT_STREQ(description.child("MeshTree").child("MeshNode").child("Matrix").attribute("m03").value(), "12.3457");
    // The jaw is met twice. Its processing buffer gets PROCESSING_1 at the first meeting and
    // PROCESSING_2 at the second, and the later key stays. Its mesh buffer keeps the first key.
    EXPECT_EQ((std::vector<std::string>{payloads.begin()->first, std::next(payloads.begin())->first}),
              (std::vector<std::string>{"MESH_BUFFER_1", "PROCESSING_2"})); // the shared node moved the counter

    MeshTree back;
    MeshNodeIdMap ids;
    ReadMeshTree(Key, text, payloads, back, ids);
    ASSERT_EQ(back.Size(), 3u);
    // These are pointer comparisons: the shared node has to come back as one object, so that a
    // change at one position shows at the other.
    EXPECT_EQ(back.Root()->Value(), back.Root()->Child(1)->Value());
    EXPECT_NE(back.Root()->Value(), back.Root()->Child(0)->Value());
    EXPECT_EQ(ids.size(), 2u);
    const MeshNode& node = *back.Root()->Value();
    EXPECT_EQ(node.GetPart(), 9);
    // Compared with the rounded number, since the digits beyond the sixth are lost in the text.
    EXPECT_NEAR(node.GetMatrixElement(0, 3), 12.3457, 1e-12);
    EXPECT_NEAR(node.GetMatrixElement(2, 1), -0.000123457, 1e-15);
    EXPECT_EQ(node.GetMatrixElement(3, 3), 1.0);
    EXPECT_EQ(PlainData(node.GetBuffer()), "jaw surface");
    ASSERT_EQ(node.GetProcessing().size(), 1u);
    EXPECT_EQ(node.GetProcessing()[0]->GetPart(), 5);
    EXPECT_EQ(node.GetProcessing()[0]->GetVersion(), "2.1");
    EXPECT_EQ(PlainData(node.GetProcessing()[0]->GetBuffer()), "decimation");
}

// Mesh and processing buffers are numbered by separate counters. A buffer used in both roles ends
// up with its processing key.
TEST(MeshDescriptionDocument, BufferKeysFollowThePreOrderAndProcessingKeysWin) {
    MeshTree tree;
    const MeshNodePtr a = Node(10, "shared payload");
    const MeshNodePtr b = Node(11);
    b->SetBuffer(a->GetBuffer()); // two nodes share one buffer
    const MeshNodePtr c = Node(12, "own payload");
    // The element gets the node's own buffer in place of the one it was made with, so one buffer
    // is reached in two roles.
    auto element = Processing(3, "");
    element->SetBuffer(c->GetBuffer()); // a buffer shared by a node and a processing element
    c->SetProcessing({Processing(4, "first step"), element});
    auto* root = tree.InsertRoot(a);
    tree.AppendChild(root, b);
    tree.AppendChild(root, c);
    tree.AppendChild(root, c); // met again: its processing elements move the counter again

    const MeshBufferKeys keys = AssignMeshBufferKeys(tree);
    EXPECT_EQ(keys.at(a->GetBuffer()), "MESH_BUFFER_1");
    // At the first meeting c's buffer gets a mesh key, then its two processing elements take
    // PROCESSING_1 and PROCESSING_2. Meeting c again moves them to PROCESSING_3 and PROCESSING_4.
    // The second element holds c's buffer, so that buffer ends as PROCESSING_4.
    EXPECT_EQ(keys.at(c->GetBuffer()), "PROCESSING_4");
    EXPECT_EQ(keys.at(c->GetProcessing()[0]->GetBuffer()), "PROCESSING_3");

    std::string text;
    MeshBufferMap payloads;
    WriteMeshDescription(tree, text, payloads);
    const pugi::xml_document document = Parsed(text);
    const pugi::xml_node list = document.child("vantel").child("MeshDescription").child("Object3dList");
    // The second node names the first one's key, because they share the buffer, and the third
    // names a processing key. A reader therefore must not expect a MESH_BUFFER prefix here.
    EXPECT_STREQ(list.find_child_by_attribute("Object3d", "id", "2").child("MeshBufferKey").text().get(), "MESH_BUFFER_1");
    EXPECT_STREQ(list.find_child_by_attribute("Object3d", "id", "3").child("MeshBufferKey").text().get(), "PROCESSING_4");
    // A node met twice contributes its processing entries once.
    EXPECT_EQ(document.select_nodes("//ProcessingList/Processing").size(), 2u);

    const MeshBufferTypes types = ReadMeshBufferTypes(text);
    EXPECT_EQ(types.size(), 3u);
    // The type belongs to the buffer, not to its key: this one has a processing key but is still
    // an STL mesh.
    EXPECT_EQ(types.at("PROCESSING_4"), MeshBufferStlFile);
    EXPECT_EQ(types.at("PROCESSING_3"), MeshBufferXmlFile);
}

TEST(MeshDescriptionDocument, ReadingFollowsTheDocumentWhereItIsIrregular) {
    MeshBufferMap payloads;
    // The payloads start with an unknown type, so the PLY type found later can only come from the
    // document.
    payloads["MESH_BUFFER_1"] = std::make_shared<MeshBuffer>("payload", 7, MeshBufferUnknown);
    payloads["PROCESSING_1"] = std::make_shared<MeshBuffer>("step", 4, MeshBufferUnknown);
    const std::string objects =
        "<Object3d id=\"1\"><MeshPart>Crown</MeshPart><MeshBufferKey>MESH_BUFFER_1</MeshBufferKey>"
        "<MeshBufferType>PLY_FILE</MeshBufferType><MeshBufferProtocol>NONE</MeshBufferProtocol></Object3d>"
        "<Object3d id=\"2\"><MeshPart>Bite</MeshPart><MeshBufferKey>MESH_BUFFER_9</MeshBufferKey></Object3d>";
    // The first entry lacks its part, the second lacks a version and names a key without payload,
    // and the third belongs to an object that no node has. The root therefore ends up with two
    // elements.
    const std::string processing =
        "<Processing id=\"1\"><ProcessVersion>3.0</ProcessVersion><Object3d id=\"1\"/>"
        "<ProcessBufferKey>PROCESSING_1</ProcessBufferKey></Processing>"
        "<Processing id=\"2\"><ProcessPart>Die</ProcessPart><Object3d id=\"1\"/>"
        "<ProcessBufferKey>PROCESSING_7</ProcessBufferKey></Processing>"
        "<Processing id=\"3\"><ProcessPart>Die</ProcessPart><Object3d id=\"42\"/></Processing>";
    // Irregular values on purpose: a decimal comma, a matrix element that is no number, an id with
    // a blank and a plus sign, the id 0, an id without an entry, and a second top-level node.
    const std::string tree =
        "<MeshNode><Matrix m00=\"2\" m03=\"1,5\" m11=\"x\"/><Object3d id=\"1\"/>"
        "<MeshNode><Matrix/><Object3d id=\" +2\"/></MeshNode>"
        "<MeshNode><Matrix m00=\"9\"/><Object3d id=\"1\"/></MeshNode>"
        "<MeshNode><Object3d id=\"0\"/><MeshNode><Object3d id=\"5\"/></MeshNode></MeshNode>"
        "</MeshNode><MeshNode><Object3d id=\"3\"/></MeshNode>";
    MeshTree read;
    MeshNodeIdMap ids;
    ReadMeshTree(Key, Description(objects, processing, tree), payloads, read, ids);
    ASSERT_EQ(read.Size(), 5u); // the second MeshNode under MeshTree is not read

    const MeshNode& root = *read.Root()->Value();
    EXPECT_EQ(root.GetPart(), 19);
    EXPECT_EQ(root.GetMatrixElement(0, 0), 2.0);
    EXPECT_EQ(root.GetMatrixElement(0, 3), 1.5);
    EXPECT_EQ(root.GetMatrixElement(1, 1), 0.0); // not a number
    EXPECT_EQ(root.GetMatrixElement(2, 2), 0.0); // missing
    EXPECT_EQ(root.GetBuffer()->GetType(), MeshBufferPlyFile);
    ASSERT_EQ(root.GetProcessing().size(), 2u);
    EXPECT_EQ(root.GetProcessing()[0]->GetPart(), 0);
    EXPECT_EQ(root.GetProcessing()[0]->GetVersion(), "3.0");
    EXPECT_EQ(PlainData(root.GetProcessing()[0]->GetBuffer()), "step");
    EXPECT_EQ(root.GetProcessing()[1]->GetVersion(), "1.0");
    EXPECT_EQ(PlainData(root.GetProcessing()[1]->GetBuffer()), ""); // its key has no payload

    const MeshTree::Position* second = read.Root()->Child(0);
    EXPECT_EQ(second->Value()->GetMatrixElement(3, 3), 0.0); // Matrix without attributes: zeros
    EXPECT_EQ(second->Value()->GetPart(), 25);
    EXPECT_FALSE(second->Value()->GetBuffer()); // its key has no payload
    EXPECT_EQ(read.Root()->Child(1)->Value(), read.Root()->Value()); // the first matrix wins
    const MeshTree::Position* noId = read.Root()->Child(2);
    // Leaving out the Matrix element gives identity, while an empty one gives zeros, as the first
    // child shows. The id 0 counts as no id.
    EXPECT_EQ(noId->Value()->GetMatrixElement(1, 1), 1.0); // no id: a fresh identity node
    ASSERT_EQ(noId->ChildCount(), 1u);
    EXPECT_EQ(noId->Child(0)->Value()->GetPart(), 0); // an id without an Object3d entry
    // Five positions give three ids: 1 is used twice, 2 and 5 once each, and the position with id
    // 0 is not entered.
    EXPECT_EQ(ids.size(), 3u);
}

// The tree is filled beforehand, so an empty one afterwards shows that the reader drops old
// content even when the text is useless.
TEST(MeshDescriptionDocument, WhatIsNotADescriptionReadsAsNothing) {
    const std::string texts[] = {"", "not xml at all", "<other><MeshDescription/></other>",
                                 "<vantel><MeshDescription><MeshTree/></MeshDescription></vantel>",
                                 "<vantel><MeshDescription><MeshTree><MeshNode>"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        MeshTree tree;
        tree.InsertRoot(Node(1));
        MeshNodeIdMap ids{{1, Node(1)}};
        ReadMeshTree(Key, text, MeshBufferMap(), tree, ids);
        // The last text breaks off inside a MeshNode. Parsing may still yield the part before the
        // break, so a tree with content is accepted for that text only.
        EXPECT_TRUE(tree.Empty() || text.find("<MeshNode>") != std::string::npos);
        EXPECT_TRUE(ReadMeshBufferTypes(text).empty());
    }
}

// The second entry repeats the key and replaces the first one's type. Its lower-case name is not
// taken as STL_FILE and gives 0, just like the fourth entry, which names no type. The third has no
// key and adds nothing.
TEST(MeshDescriptionDocument, TheKeyTypeMapKeepsTheLaterEntryOfAKey) {
    const std::string objects =
        "<Object3d id=\"1\"><MeshBufferKey>MESH_BUFFER_1</MeshBufferKey><MeshBufferType>VTK_FILE</MeshBufferType></Object3d>"
        "<Object3d id=\"2\"><MeshBufferKey>MESH_BUFFER_1</MeshBufferKey><MeshBufferType>stl_file</MeshBufferType></Object3d>"
        "<Object3d id=\"3\"><MeshBufferType>STL_FILE</MeshBufferType></Object3d>"
        "<Object3d id=\"4\"><MeshBufferKey>MESH_BUFFER_4</MeshBufferKey></Object3d>";
    const MeshBufferTypes types = ReadMeshBufferTypes(Description(objects, "", ""));
    EXPECT_EQ(types, (MeshBufferTypes{{"MESH_BUFFER_1", 0}, {"MESH_BUFFER_4", 0}}));
}

TEST(MeshDescriptionDocument, ProtectedPayloadsTurnBackOnlyUnderTheirKey) {
    MeshTree tree;
    // Long enough to meet every byte of the key block: a shorter payload only meets its first bytes.
    std::string surface;
    // 40 repeats of 14 characters make 560 bytes.
    for (int i = 0; i < 40; ++i) {
        surface += "guide surface ";
    }
    const MeshNodePtr node = Node(29, surface);
    ASSERT_TRUE(node->GetBuffer()->SetProtocol(Key, MeshBufferProtocolSecureData1));
    tree.InsertRoot(node);
    std::string text;
    MeshBufferMap written;
    WriteMeshDescription(tree, text, written);
    EXPECT_NE(text.find("<MeshBufferProtocol>SECUREDATA1</MeshBufferProtocol>"), std::string::npos);

    for (const bool rightKey : {true, false}) {
        // What a store gives back: the stored form only.
        MeshBufferMap loaded;
        // The loaded buffers get the stored bytes only and no protocol. That they are protected
        // has to come from the description, which is why the writer records it there.
        for (const auto& [key, buffer] : written) {
            loaded[key] = std::make_shared<MeshBuffer>();
            loaded[key]->SetData(buffer->GetStoredData());
        }
        MeshTree back;
        MeshNodeIdMap ids;
        ReadMeshTree(rightKey ? Key : Key + "9", text, loaded, back, ids);
        ASSERT_FALSE(back.Empty());
        const MeshBufferPtr buffer = back.Root()->Value()->GetBuffer();
        ASSERT_TRUE(buffer);
        EXPECT_EQ(buffer->GetProtocol(), MeshBufferProtocolSecureData1);
        // With the wrong key the buffer is still there and still marked as protected, but its data
        // comes out empty instead of as garbled bytes.
        EXPECT_EQ(PlainData(buffer), rightKey ? surface : "");
    }
}

// Recursion would take a stack frame for each of the 50000 levels. Reading, writing and copying
// the tree, and destroying both trees at the end of the test, all have to manage without it.
TEST(MeshDescriptionDocument, DeepDocumentsAreReadAndWrittenWithoutExhaustingTheStack) {
    std::string tree;
    const int depth = 50000;
    for (int i = 0; i < depth; ++i) {
        tree += "<MeshNode>";
    }
    for (int i = 0; i < depth; ++i) {
        tree += "</MeshNode>";
    }
    MeshTree read;
    MeshNodeIdMap ids;
    ReadMeshTree(Key, Description("", "", tree), MeshBufferMap(), read, ids);
    EXPECT_EQ(read.Size(), static_cast<std::size_t>(depth));
    std::string text;
    MeshBufferMap payloads;
    WriteMeshDescription(read, text, payloads);
    // A loose lower bound: the opening MeshNode tag alone takes ten characters, so a text that
    // breaks off before the deepest levels is likely to fall short.
    EXPECT_GT(text.size(), static_cast<std::size_t>(depth) * 10);
    MeshTree copy(read);
    EXPECT_EQ(copy.Size(), read.Size());
}

} // namespace
