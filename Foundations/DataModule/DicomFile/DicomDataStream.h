#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "Common/IDataStream.h"
#include "DicomCodec/DicomDataSetElement.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

class DicomDataSet;
class DicomDataSetSequenceElement;

// Reads and writes DICOM data elements in implicit VR little endian, explicit VR little endian and
// explicit VR big endian over a byte stream. Reading pushes one element at a time to a handler;
// defined- and undefined-length sequences and items look the same to it, every sequence being
// followed by a sequence delimitation and every item by an item delimitation. Pixel and overlay
// data are never loaded: only their position and length are kept. Writing walks a data set in tag
// order with defined-length sequences. Every length read is checked against what remains of the
// data before anything is allocated or skipped: a length that runs past the end is an error.
//
// The byte source or sink and what precedes the data set (a Part 10 header) belong to a subclass.
class DicomDataStream {
public:
    enum Syntax : int { ImplicitLittleEndian = 0, ExplicitLittleEndian = 1, ExplicitBigEndian = 2 };
    enum Status : int { ElementRead = 0, ReadError = 1, EndOfData = 2 };
    // Sequences and items open at once: deeper nesting is refused rather than walked.
    static constexpr std::size_t MaxNesting = 128;

    class CallbackHandler {
    public:
        virtual ~CallbackHandler() = default;
        // The element is the stream's own and is reused after the call: keep what is needed by
        // copying or taking it. False stops the reading.
        virtual bool OnElement(DicomDataSetElement& element, DicomDataStream& stream);
    };

    DicomDataStream();
    virtual ~DicomDataStream();
    DicomDataStream(const DicomDataStream&) = delete;
    DicomDataStream& operator=(const DicomDataStream&) = delete;

    virtual IDataStream* GetStream() = 0;
    virtual bool Open() = 0;
    // Reads whatever precedes the data set and sets the syntax.
    virtual bool ReadHeader(CallbackHandler& handler) = 0;
    // Writes whatever precedes the data set.
    virtual bool WriteHeader(DicomDataSet& dataSet) = 0;
    virtual bool Close() = 0;
    // Exactly `length` bytes; false on a short read, `length` then holding what was read.
    virtual bool RawRead(void* buffer, std::int64_t& length) = 0;
    virtual bool RawWrite(const void* buffer, const std::int64_t& length) = 0;
    virtual bool Skip(const std::int64_t& count) = 0;
    virtual bool IsAtEnd() = 0;
    virtual std::int64_t Tell() = 0;
    virtual bool SeekTo(const std::int64_t& offset) = 0;
    // Where the data end, -1 when unknown.
    virtual std::int64_t Size() = 0;
    virtual bool WriteDataSet(DicomDataSet& dataSet);
    virtual bool ReadDataSet(CallbackHandler& handler);

    bool SetSyntax(const int& mode);
    int GetSyntax() const { return m_Syntax; }
    // Header, then data set; true only when both succeed and no sequence or item is left open.
    bool Read(CallbackHandler& handler, const int& mode);
    bool Write(DicomDataSet& dataSet, const int& mode);
    // One element: ElementRead, ReadError, or EndOfData (also for data that end inside it).
    int ReadElement(bool implicit, DicomDataSetElement& element);
    bool WriteElement(DicomDataSetElement& element, bool implicit);
    bool WriteSequence(DicomDataSetSequenceElement& sequence, bool implicit);

    bool ReadUInt16(std::uint16_t& value);
    bool ReadUInt32(std::uint32_t& value);
    bool WriteUInt16(std::uint16_t value);
    bool WriteUInt32(std::uint32_t value);
    // Two characters to a VR code (0 for a text that is no VR); `longLength` tells whether the
    // header has the reserved field and a 32-bit length, which VRs newer than the table have too.
    bool ReadVR(std::int32_t& vr, bool& longLength);
    bool WriteVR(std::int32_t vr);
    // Moves a value as units of `unit` bytes, swapped in big endian; a last part shorter than a
    // unit moves unchanged.
    bool ReadBlock(void* buffer, std::int64_t length, std::int32_t unit);
    bool WriteBlock(const void* buffer, std::int64_t length, std::int32_t unit);

    // Why the last read or write failed, for the log and the user; "" after success.
    const std::string& GetError() const { return m_Error; }
    bool IsInEncapsulatedPixelData() const { return m_InEncapsulatedPixelData; }

protected:
    // Records the first reason of a failure; answers false.
    bool Fail(const std::string& reason);
    void SetInEncapsulatedPixelData(bool state) { m_InEncapsulatedPixelData = state; }
    void ClearError() { m_Error.clear(); }
    void ClearDelimiters() { m_Delimiters.clear(); }

private:
    // The bytes left after the position, -1 when unknown.
    std::int64_t Remaining();
    bool WriteFrames(DicomDataSetElement& element);

    std::deque<std::pair<std::int64_t, std::int32_t>> m_Delimiters;
    int m_Syntax = ImplicitLittleEndian;
    bool m_InEncapsulatedPixelData = false;
    std::string m_Error;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
