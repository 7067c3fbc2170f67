#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Common/MemoryDataStream.h"
#include "Common/TextHelpers.h"
#include "DicomCodec/DicomDataSetFrameContainerElement.h"
#include "DicomFile/DicomDataSet.h"
#include "DicomFile/DicomDataSetSequenceElement.h"
#include "Dictionary/ValueRepresentation.h"
#include "DicomFile/DicomDataSetFillCallback.h"
#include "DicomFile/DicomFileDataStream.h"

namespace StreamTest {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;

// Element bytes built by hand, little or big endian.
class Bytes {
public:
    explicit Bytes(bool bigEndian = false) : m_Big(bigEndian) {}
    Bytes& U16(std::uint32_t value) {
        Put(value, 2);
        return *this;
    }
    Bytes& U32(std::uint32_t value) {
        Put(value, 4);
        return *this;
    }
    Bytes& Text(const std::string& text) {
        m_Bytes += text;
        return *this;
    }
    Bytes& Tag(std::uint32_t group, std::uint32_t element) { return U16(group).U16(element); }
    // Explicit VR header with a 16-bit length.
    Bytes& Short(std::uint32_t group, std::uint32_t element, const char* vr, std::uint32_t length) {
        return Tag(group, element).Text(vr).U16(length);
    }
    // Explicit VR header with the reserved field and a 32-bit length.
    Bytes& Long(std::uint32_t group, std::uint32_t element, const char* vr, std::uint32_t length) {
        return Tag(group, element).Text(vr).U16(0).U32(length);
    }
    Bytes& Implicit(std::uint32_t group, std::uint32_t element, std::uint32_t length) {
        return Tag(group, element).U32(length);
    }
    Bytes& Item(std::uint32_t length) { return Tag(0xFFFE, 0xE000).U32(length); }
    Bytes& ItemEnd() { return Tag(0xFFFE, 0xE00D).U32(0); }
    Bytes& SequenceEnd() { return Tag(0xFFFE, 0xE0DD).U32(0); }
    const std::string& str() const { return m_Bytes; }
    std::size_t size() const { return m_Bytes.size(); }

private:
    void Put(std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) {
            const int shift = m_Big ? 8 * (width - 1 - i) : 8 * i;
            m_Bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    }
    bool m_Big;
    std::string m_Bytes;
};

// What a handler was given, one line per element: kind, tag, VR, length.
class Recorder : public DicomDataStream::CallbackHandler {
public:
    bool OnElement(DicomDataSetElement& element, DicomDataStream&) override {
        lines.push_back(Format("%d (%04X,%04X) %s %u", element.Kind, element.Group, element.Element,
                               ValueRepresentation::ToString(element.VR), element.Length));
        if (element.HasValue() && element.Value().Size() != 0)
            values.emplace_back(reinterpret_cast<const char*>(element.GetBytes()), element.Value().Size());
        else
            values.emplace_back();
        return true;
    }
    std::vector<std::string> lines;
    std::vector<std::string> values;
};

// Reads a bare data set from memory in one syntax.
inline bool ReadBytes(const std::string& bytes, int mode, DicomDataStream::CallbackHandler& handler,
                      std::string* error = nullptr) {
    MemoryDataStream memory(bytes.data(), bytes.size());
    memory.Open();
    DicomFileDataStream stream(&memory, mode, false);
    const bool read = stream.ReadDataSet(handler);
    if (error)
        *error = stream.GetError();
    return read;
}

// A Part 10 file around a data set in explicit VR little endian (or the syntax of `uid`).
inline std::string Part10(const std::string& dataSet, const std::string& uid = "1.2.840.10008.1.2.1") {
    std::string padded = uid;
    if (padded.size() & 1)
        padded.push_back('\0');
    const std::string meta = Bytes().Short(0x0002, 0x0010, "UI", std::uint32_t(padded.size())).Text(padded).str();
    return std::string(128, '\0') + "DICM" + meta + dataSet;
}

// Reads a whole file from memory into the data set; the error text in `error`.
inline bool ReadFile(const std::string& bytes, DicomDataSet& dataSet, std::string* error = nullptr) {
    MemoryDataStream memory(bytes.data(), bytes.size());
    memory.Open();
    DicomFileDataStream stream(&memory, DicomDataStream::ImplicitLittleEndian, false);
    DicomDataSetFillCallback fill(&dataSet);
    const bool read = stream.Read(fill, DicomDataStream::ImplicitLittleEndian);
    if (error)
        *error = stream.GetError();
    return read;
}

// Collects what a writer writes.
class MemorySink : public IDataStream {
public:
    bool Open() override { return true; }
    bool Close() override { return true; }
    bool Skip(const int64_t&) override { return false; }
    int64_t Tell() override { return static_cast<int64_t>(bytes.size()); }
    bool Seek(const int64_t&) override { return false; }
    bool IsEof() override { return true; }
    bool Write(const void* data, const int64_t& length) override {
        bytes.append(static_cast<const char*>(data), static_cast<std::size_t>(length));
        return true;
    }
    std::string bytes;
};

// The bytes a data set is written as, without a file header, in one syntax.
inline std::string WriteBytes(DicomDataSet& dataSet, int mode, bool* written = nullptr) {
    MemorySink sink;
    DicomFileDataStream stream(&sink, mode, false);
    const bool done = stream.WriteDataSet(dataSet);
    if (written)
        *written = done;
    return sink.bytes;
}

} // namespace StreamTest
