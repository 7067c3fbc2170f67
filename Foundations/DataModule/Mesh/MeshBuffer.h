#pragma once

#include "Mesh/MeshBufferType.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Orvane::ObjectsIO {

// One mesh payload (the bytes of a surface file) with its type and the protocol of its stored form:
// the plain data under protocol 0, the protected text under protocol 1. Shared by every node and
// processing element that holds it.
class MeshBuffer {
public:
    MeshBuffer();
    // A file that cannot be read leaves an empty buffer of that type.
    MeshBuffer(const std::string& path, MeshBufferType type);
    MeshBuffer(const void* bytes, std::size_t length, MeshBufferType type);
    MeshBuffer(const MeshBuffer& other);
    MeshBuffer& operator=(const MeshBuffer& other);
    virtual ~MeshBuffer();

    void Set(const void* bytes, std::size_t length, MeshBufferType type);
    MeshBufferType GetType() const;
    void SetType(MeshBufferType type);
    MeshBufferProtocol GetProtocol() const;

    const char* GetData() const;
    std::size_t GetSize() const;
    // The form written into a mesh instance.
    std::string GetStoredData() const;

    // Both reset the protocol to 0 before taking the bytes; the type stays.
    bool SetData(const std::string& bytes);
    bool SetData(const void* bytes, std::size_t length);
    // The whole file; false (the buffer emptied) for a missing or empty file.
    bool LoadFile(const std::string& path);

    // Chooses the stored form before writing: protocol 1 protects the data under the key text.
    bool SetProtocol(const std::string& keyText, MeshBufferProtocol protocol);
    // Declares the protocol of bytes just loaded in their stored form; protocol 1 turns them back
    // into plain data (on failure the data stays empty and the protocol 1).
    bool SetLoadedProtocol(const std::string& keyText, MeshBufferProtocol protocol);

private:
    struct State;
    std::unique_ptr<State> m_State;
};

using MeshBufferPtr = std::shared_ptr<MeshBuffer>;

} // namespace Orvane::ObjectsIO
