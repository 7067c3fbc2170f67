/*
 * Covers the mesh buffer, which holds plain data next to the form in which it is stored. Under
 * protocol 0 both are the same; under protocol 1 the stored form is protected with a key.
 * SetProtocol goes from plain data to stored form, while SetData followed by SetLoadedProtocol
 * goes the other way. The tests follow both paths and check what remains in the buffer after a
 * refused or failed call.
 */
#include "Mesh/MeshBuffer.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Orvane::ObjectsIO;

namespace {

const std::string Key = "1.2.3.4.5";
// The length is given because the payload contains zero bytes: 10 + 1 + 5 + 1 + 8 = 25. Built from
// the literal alone, the string would end after "solid part".
const std::string Payload("solid part\0facet\0endsolid", 25);

// Uses the size and not a terminator, so zero bytes inside the data are compared too.
std::string PlainData(const MeshBuffer& buffer) {
    return std::string(buffer.GetData(), buffer.GetSize());
}

TEST(MeshBuffer, ProtocolOneStoresTheProtectedFormAndLoadsBackThePlainData) {
    MeshBuffer buffer(Payload.data(), Payload.size(), MeshBufferStlFile);
    EXPECT_EQ(buffer.GetStoredData(), Payload);
    ASSERT_TRUE(buffer.SetProtocol(Key, MeshBufferProtocolSecureData1));
    const std::string stored = buffer.GetStoredData();
    EXPECT_NE(stored, Payload);
    EXPECT_EQ(PlainData(buffer), Payload);

    // Asking again for the protocol it has protects nothing anew.
    ASSERT_TRUE(buffer.SetProtocol(Key, MeshBufferProtocolSecureData1));
    EXPECT_EQ(buffer.GetStoredData(), stored);

    // Loading takes two steps: the protected text first goes in as ordinary data, then the
    // declared protocol has it turned back with the same key.
    MeshBuffer loaded;
    loaded.SetData(stored);
    ASSERT_TRUE(loaded.SetLoadedProtocol(Key, MeshBufferProtocolSecureData1));
    EXPECT_EQ(PlainData(loaded), Payload);
    EXPECT_EQ(loaded.GetProtocol(), MeshBufferProtocolSecureData1);

    // Back to protocol 0: the stored form is the data again.
    ASSERT_TRUE(buffer.SetProtocol(Key, MeshBufferProtocolNone));
    EXPECT_EQ(buffer.GetStoredData(), Payload);
}

TEST(MeshBuffer, RefusedProtocolChangesLeaveTheDocumentedState) {
    MeshBuffer unknown(Payload.data(), Payload.size(), MeshBufferVtkFile);
    // The call fails, yet the unknown number is kept, so the protocol alone does not show that a
    // change succeeded.
    EXPECT_FALSE(unknown.SetProtocol(Key, 7));
    EXPECT_EQ(unknown.GetProtocol(), 7);

    // Declaring protocol 0 on bytes already unprotected is refused and changes nothing.
    MeshBuffer protectedBuffer(Payload.data(), Payload.size(), MeshBufferVtkFile);
    ASSERT_TRUE(protectedBuffer.SetProtocol(Key, MeshBufferProtocolSecureData1));
    const std::string stored = protectedBuffer.GetStoredData();
    EXPECT_FALSE(protectedBuffer.SetLoadedProtocol(Key, MeshBufferProtocolNone));
    EXPECT_EQ(protectedBuffer.GetProtocol(), MeshBufferProtocolSecureData1);
    EXPECT_EQ(protectedBuffer.GetStoredData(), stored);
    EXPECT_EQ(PlainData(protectedBuffer), Payload);

    // The wrong key leaves protocol 1, the protected text and empty data.
    MeshBuffer loaded;
    loaded.SetData(stored);
    // The key differs only in its last digit. Because the stored form is kept, the protected text
    // is not lost when it cannot be turned back.
    EXPECT_FALSE(loaded.SetLoadedProtocol("1.2.3.4.6", MeshBufferProtocolSecureData1));
    EXPECT_EQ(loaded.GetSize(), 0u);
    EXPECT_EQ(loaded.GetProtocol(), MeshBufferProtocolSecureData1);
    EXPECT_EQ(loaded.GetStoredData(), stored);
}

TEST(MeshBuffer, LoadsAWholeFileAndRefusesMissingEmptyOrFolderOnes) {
    OrvaneTest::ScopedTempDir folder;
    OrvaneTest::WriteFile(folder.File("part.stl"), Payload);
    OrvaneTest::WriteFile(folder.File("empty.stl"), "");

    const MeshBuffer fromFile(folder.File("part.stl"), MeshBufferStlFile);
    EXPECT_EQ(PlainData(fromFile), Payload);
    EXPECT_EQ(fromFile.GetType(), MeshBufferStlFile);

    // A folder opens as a stream on Linux and seeks to an absurd length: it is no file to read.
    std::filesystem::create_directory(folder.File("folder.stl"));

    // Each buffer starts with data, so the checks show that a failed load empties it and does not
    // leave the old content. The type stays as it was given.
    for (const char* name : {"empty.stl", "missing.stl", "folder.stl"}) {
        SCOPED_TRACE(name);
        MeshBuffer buffer(Payload.data(), Payload.size(), MeshBufferPlyFile);
        EXPECT_FALSE(buffer.LoadFile(folder.File(name)));
        EXPECT_EQ(buffer.GetSize(), 0u);
        EXPECT_EQ(buffer.GetType(), MeshBufferPlyFile);
        EXPECT_EQ(buffer.GetProtocol(), MeshBufferProtocolNone);
    }
}

TEST(MeshBuffer, NewDataResetsTheProtocolButKeepsTheType) {
    MeshBuffer buffer(Payload.data(), Payload.size(), MeshBufferXmlFile);
    ASSERT_TRUE(buffer.SetProtocol(Key, MeshBufferProtocolSecureData1));
    // A null pointer counts as no data whatever length comes with it: the 5 is ignored. The
    // protected form made before has to go as well, or GetStoredData would still return the old
    // payload.
    buffer.SetData(nullptr, 5);
    EXPECT_EQ(buffer.GetSize(), 0u);
    EXPECT_EQ(buffer.GetProtocol(), MeshBufferProtocolNone);
    EXPECT_EQ(buffer.GetStoredData(), "");
    EXPECT_EQ(buffer.GetType(), MeshBufferXmlFile);
}

} // namespace
