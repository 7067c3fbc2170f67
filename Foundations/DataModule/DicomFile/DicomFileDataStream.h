#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/IDataStream.h"
#include "DicomCodec/DicomItemReader.h"
#include "DicomFile/DicomDataStream.h"

namespace Orvane {
namespace DataModule {
class FileOutputDataStream;
namespace DataAdapterModule {
namespace DicomCodecModule {

// The own reader and writer of DICOM Part 10 files: the 128-byte preamble, "DICM", the file meta
// information (group 0002, always explicit VR little endian) and the data set in the transfer
// syntax that (0002,0010) names. A bare data set without preamble is read too when it starts with
// group 0002 or 0008. A deflated data set is inflated on reading; its positions (those of pixel
// data among them) then count in the inflated bytes, which the stream keeps while it lives.
//
// Made for a path, the stream owns its file stream; a file written is put in place at Close, and
// one whose writing failed is left as it was. Made over a borrowed stream it walks the items of
// encapsulated pixel data for the element codec.
class DicomFileDataStream : public DicomDataStream, public DicomItemReader {
public:
    DicomFileDataStream(const std::string& path, bool forReading);
    DicomFileDataStream(IDataStream* stream, const int& mode, bool inEncapsulatedPixelData);
    ~DicomFileDataStream() override;

    IDataStream* GetStream() override;
    bool Open() override;
    bool ReadHeader(CallbackHandler& handler) override;
    bool WriteHeader(DicomDataSet& dataSet) override { return WriteFileMetaInformation(dataSet); }
    // False when a file being written could not be put in place.
    bool Close() override;
    bool RawRead(void* buffer, std::int64_t& length) override;
    bool RawWrite(const void* buffer, const std::int64_t& length) override;
    bool Skip(const std::int64_t& count) override;
    bool IsAtEnd() override;
    std::int64_t Tell() override;
    bool SeekTo(const std::int64_t& offset) override;
    std::int64_t Size() override;

    // The preamble, "DICM" and the leading group-0002 elements; nothing for a data set that does
    // not start with group 0002.
    bool WriteFileMetaInformation(DicomDataSet& dataSet);

    // The next item of encapsulated pixel data at the position.
    int ReadItem(std::int64_t& valueOffset, std::uint32_t& length) override;

    const std::string& GetPath() const { return m_Path; }
    // Whether the data set was inflated in memory: its positions are not the file's then.
    bool IsInflated() const { return m_Inflated != nullptr; }

private:
    bool Inflate();

    std::string m_Path;
    IDataStream* m_DataStream = nullptr;
    FileOutputDataStream* m_Writer = nullptr;
    std::unique_ptr<IDataStream> m_Inflated;
    bool m_Reading = false;
    bool m_Owned = false;
};

// Whether the file starts as a Part 10 file ("DICM" at 128), or, with `acceptBareDataSet`, as a
// bare data set (StartsLikeBareDataSet). Files shorter than 132 bytes are not.
bool IsDicomFile(const std::string& path, bool acceptBareDataSet);
// The same of an open stream, which is left at its start.
bool StartsAsDicom(IDataStream& stream, bool acceptBareDataSet);

// Whether the four bytes are the first tag of a data set stored without the Part 10 header, little
// endian: (0002,0000), (0008,0000), (0008,0001), (0008,0005) or (0008,0008).
bool StartsLikeBareDataSet(const std::uint8_t* bytes);

// Four bytes as one number in the byte order asked for.
std::uint32_t BytesToUInt32(const std::uint8_t* bytes, bool littleEndian);

// An item reader over a stream positioned at the first item of encapsulated pixel data.
std::unique_ptr<DicomItemReader> OpenPixelItemReader(IDataStream& stream);

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
