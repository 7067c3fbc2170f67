/*
 * Holds the bytes of a surface file together with the form in which they are to be stored. The
 * working bytes stay readable through GetData, while a protected copy is kept beside them and
 * handed out by GetStoredData. SetProtocol goes from plain to stored form before writing,
 * SetLoadedProtocol from stored to plain form after loading. Setting or loading new bytes drops
 * the protection, so the protocol has to be chosen again afterwards.
 */
#include "Mesh/MeshBuffer.h"

#include "Security/Protection.h"
#include "Win32/FileReplace.h"

namespace Orvane::ObjectsIO {

struct MeshBuffer::State {
    MeshBufferType type = MeshBufferUnknown;
    MeshBufferProtocol protocol = MeshBufferProtocolNone;
    std::string data;
    std::string protectedText;

    // Leaves the type alone, which lets the path constructor set it before LoadFile.
    void Reset() {
        protocol = MeshBufferProtocolNone;
        data.clear();
        protectedText.clear();
    }
};

MeshBuffer::MeshBuffer() : m_State(std::make_unique<State>()) {}

MeshBuffer::MeshBuffer(const std::string& path, MeshBufferType type) : MeshBuffer() {
    m_State->type = type;
    LoadFile(path);
}

MeshBuffer::MeshBuffer(const void* bytes, std::size_t length, MeshBufferType type) : MeshBuffer() {
    Set(bytes, length, type);
}

// Copies the whole state, so later changes to one buffer do not reach the other.
MeshBuffer::MeshBuffer(const MeshBuffer& other) : m_State(std::make_unique<State>(*other.m_State)) {}

MeshBuffer& MeshBuffer::operator=(const MeshBuffer& other) {
    if (this != &other) {
        *m_State = *other.m_State;
    }
    return *this;
}

MeshBuffer::~MeshBuffer() = default;

void MeshBuffer::Set(const void* bytes, std::size_t length, MeshBufferType type) {
    SetData(bytes, length);
    m_State->type = type;
}

MeshBufferType MeshBuffer::GetType() const {
    return m_State->type;
}

void MeshBuffer::SetType(MeshBufferType type) {
    m_State->type = type;
}

MeshBufferProtocol MeshBuffer::GetProtocol() const {
    return m_State->protocol;
}

// The pointer is valid until the buffer is next changed; take the length from GetSize, as the
// bytes may contain zeros.
const char* MeshBuffer::GetData() const {
    return m_State->data.data();
}

std::size_t MeshBuffer::GetSize() const {
    return m_State->data.size();
}

std::string MeshBuffer::GetStoredData() const {
    return m_State->protocol == MeshBufferProtocolNone ? m_State->data : m_State->protectedText;
}

bool MeshBuffer::SetData(const std::string& bytes) {
    m_State->Reset();
    m_State->data = bytes;
    return true;
}

bool MeshBuffer::SetData(const void* bytes, std::size_t length) {
    m_State->Reset();
    // A null pointer or a zero length gives an empty buffer and still answers true.
    if (bytes != nullptr && length != 0) {
        m_State->data.assign(static_cast<const char*>(bytes), length);
    }
    return true;
}

bool MeshBuffer::LoadFile(const std::string& path) {
    m_State->Reset();
    if (!Platform::Win32::ReadFileContents(path, m_State->data) || m_State->data.empty()) {
        m_State->data.clear();
        return false;
    }
    return true;
}

// Asking again for the protocol in force returns at once, even with another key text. To change
// the key, go through protocol 0 first, as MeshDataSetHelper::ProtectAnew does.
bool MeshBuffer::SetProtocol(const std::string& keyText, MeshBufferProtocol protocol) {
    State& state = *m_State;
    if (state.protocol != MeshBufferProtocolNone && state.protocol == protocol) {
        return true;
    }
    state.protectedText.clear();
    state.protocol = protocol;
    if (protocol == MeshBufferProtocolNone) {
        return true;
    }
    if (protocol == MeshBufferProtocolSecureData1) {
        return Security::ProtectData(keyText, state.data, state.protectedText);
    }
    return false;
}

bool MeshBuffer::SetLoadedProtocol(const std::string& keyText, MeshBufferProtocol protocol) {
    State& state = *m_State;
    if (state.protocol != MeshBufferProtocolNone && protocol == MeshBufferProtocolNone) {
        return false;
    }
    state.protectedText.clear();
    if (protocol != MeshBufferProtocolNone) {
        // The loaded bytes are the protected text, so they move there; the swap leaves data empty
        // until UnprotectData fills it.
        state.protectedText.swap(state.data);
    }
    state.protocol = protocol;
    if (protocol == MeshBufferProtocolNone) {
        return true;
    }
    if (protocol == MeshBufferProtocolSecureData1) {
        return Security::UnprotectData(keyText, state.protectedText, state.data);
    }
    return false;
}

} // namespace Orvane::ObjectsIO
