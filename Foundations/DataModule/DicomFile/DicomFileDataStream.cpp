/*
 * Gives the DICOM reader and writer their bytes, from a file the object owns or from a stream it
 * borrows, and handles what surrounds a data set: preamble, file meta information, deflated
 * content and pixel data items. The raw operations go through GetStream, which switches to the
 * memory copy once a deflated data set has been inflated. Reading a file means Open, then
 * ReadHeader, which leaves the position and the syntax ready for the first element of the data
 * set. The free functions at the end test whether a stream looks like DICOM and open a reader for
 * pixel data items.
 */
#include "DicomFile/DicomFileDataStream.h"

#include "Common/FileInputDataStream.h"
#include "Common/FileOutputDataStream.h"
#include "Common/MemoryDataStream.h"
#include "DataTypes/TransferSyntax.h"
#include "DicomFile/DicomDataSet.h"

#include <zlib.h>

#include <cstring>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {
// Group in the high half, element in the low half: (0002,0010). The constants in
// StartsLikeBareDataSet have the halves the other way round.
constexpr std::uint32_t TransferSyntaxUIDTag = 0x00020010u;
// A deflated data set is inflated in memory; beyond this it is refused rather than exhaust memory.
constexpr std::uint64_t MaxInflatedSize = std::uint64_t(1) << 30;
} // namespace

DicomFileDataStream::DicomFileDataStream(const std::string& path, bool forReading)
    : m_Path(path), m_Reading(forReading), m_Owned(true) {
    if (forReading) {
        m_DataStream = new FileInputDataStream(path);
    } else {
        // m_Writer is a second pointer to the same object, kept because Close needs Abandon; only
        // m_DataStream is deleted.
        m_Writer = new FileOutputDataStream(path);
        m_DataStream = m_Writer;
    }
}

// The stream stays the caller's: it is neither opened, closed nor deleted here, so it must be open
// already and outlive this object.
DicomFileDataStream::DicomFileDataStream(IDataStream* stream, const int& mode, bool inEncapsulatedPixelData)
    : m_DataStream(stream), m_Reading(true), m_Owned(false) {
    SetInEncapsulatedPixelData(inEncapsulatedPixelData);
    SetSyntax(mode);
}

DicomFileDataStream::~DicomFileDataStream() {
    // The qualified name makes plain that this class's own Close runs, as virtual calls in a
    // destructor do not reach subclasses.
    DicomFileDataStream::Close();
}

IDataStream* DicomFileDataStream::GetStream() {
    return m_Inflated ? m_Inflated.get() : m_DataStream;
}

bool DicomFileDataStream::Open() {
    if (!m_DataStream)
        return false;
    // Dropping the inflated copy makes reads go to the underlying stream again until ReadHeader
    // inflates anew.
    m_Inflated.reset();
    return !m_Owned || m_DataStream->Open();
}

// May be called repeatedly: the pointers are cleared, so a second call, such as the destructor's,
// does nothing and answers true. Open fails after it, as the stream is gone.
bool DicomFileDataStream::Close() {
    bool done = true;
    m_Inflated.reset();
    if (m_DataStream && m_Owned) {
        // A file whose writing failed keeps its old content.
        if (m_Writer && !GetError().empty())
            m_Writer->Abandon();
        done = m_DataStream->Close();
        delete m_DataStream;
    }
    m_DataStream = nullptr;
    m_Writer = nullptr;
    return done;
}

bool DicomFileDataStream::RawRead(void* buffer, std::int64_t& length) {
    IDataStream* stream = GetStream();
    if (!stream) {
        length = 0;
        return false;
    }
    return stream->Read(buffer, length);
}

bool DicomFileDataStream::RawWrite(const void* buffer, const std::int64_t& length) {
    IDataStream* stream = GetStream();
    if (!stream || !stream->Write(buffer, length))
        return Fail("cannot write to " + (m_Path.empty() ? std::string("the stream") : m_Path));
    return true;
}

bool DicomFileDataStream::Skip(const std::int64_t& count) {
    IDataStream* stream = GetStream();
    return stream && stream->Skip(count);
}

bool DicomFileDataStream::IsAtEnd() {
    IDataStream* stream = GetStream();
    return !stream || stream->IsEof();
}

// Answers -1 without a stream, as Size does; Inflate relies on this to refuse a stream it cannot
// measure.
std::int64_t DicomFileDataStream::Tell() {
    IDataStream* stream = GetStream();
    return stream ? stream->Tell() : -1;
}

bool DicomFileDataStream::SeekTo(const std::int64_t& offset) {
    IDataStream* stream = GetStream();
    return stream && stream->Seek(offset);
}

std::int64_t DicomFileDataStream::Size() {
    IDataStream* stream = GetStream();
    return stream ? stream->Size() : -1;
}

// Decides how the data set is encoded. With the "DICM" prefix, the elements of group 0002 are read
// and handed to the handler until another group begins; without it, the first two bytes decide
// whether this is a bare data set.
bool DicomFileDataStream::ReadHeader(CallbackHandler& handler) {
    SetSyntax(ImplicitLittleEndian);
    if (!m_DataStream)
        return Fail("no file to read");
    // Read before the prefix test because it is needed only if that test fails; by then the
    // position has moved on.
    std::uint16_t first = 0;
    if (!SeekTo(0) || !ReadUInt16(first))
        return Fail("the file is empty");
    char prefix[4] = {};
    std::int64_t length = 4;
    if (!SeekTo(128) || !RawRead(prefix, length))
        return Fail("the file is shorter than a DICOM preamble and prefix (132 bytes)");

    if (std::memcmp(prefix, "DICM", 4) == 0) {
        // Stays in force for the data set when the meta information names no transfer syntax.
        int mode = ExplicitLittleEndian;
        bool deflated = false;
        SetSyntax(ExplicitLittleEndian);
        for (;;) {
            std::uint16_t group = 0;
            if (!ReadUInt16(group))
                return Fail("the file holds nothing after its file meta information");
            // The group was only peeked at, so the position goes back its two bytes and the whole
            // element can be read next, by ReadElement or by the data set's reader.
            SeekTo(Tell() - 2);
            if (group != 0x0002) {
                // The syntax changes only here, since the meta information is explicit little
                // endian whatever follows it. The peek still works before a big endian data set:
                // group 0008, stored as 00 08, reads as 0x0800, which also differs from 0x0002.
                SetSyntax(mode);
                return !deflated || Inflate();
            }
            DicomDataSetElement element;
            if (ReadElement(false, element) != ElementRead)
                return Fail("the file meta information cannot be read" +
                            (GetError().empty() ? std::string() : ": " + GetError()));
            if (element.Tag() == TransferSyntaxUIDTag) {
                const std::string uid = element.GetTextValue();
                if (uid.empty())
                    return Fail("the transfer syntax UID is empty");
                const TransferSyntax::Enum syntax = TransferSyntax::FromCode(uid);
                if (syntax == TransferSyntax::Unknown)
                    return Fail("the transfer syntax " + uid + " is not known");
                // Only implicit little endian and explicit big endian need their own mode. The
                // others, compressed pixel data and deflated content included, encode their
                // elements as explicit little endian.
                mode = syntax == TransferSyntax::ImplicitVRLittleEndian ? ImplicitLittleEndian
                       : syntax == TransferSyntax::ExplicitVRBigEndian  ? ExplicitBigEndian
                                                                        : ExplicitLittleEndian;
                deflated = syntax == TransferSyntax::DeflatedExplicitVRLittleEndian;
            }
            if (!handler.OnElement(element, *this))
                return Fail("the data set refused an element of the file meta information");
        }
    }
    if (first == 0x0008)
        SetSyntax(ImplicitLittleEndian);
    else if (first == 0x0002)
        SetSyntax(ExplicitLittleEndian);
    else
        return Fail("the file is neither a DICOM file nor a data set");
    return SeekTo(0) || Fail("the file cannot be read from its start");
}

// Replaces the rest of the stream, from the current position on, by its inflated content.
// Afterwards Tell, SeekTo and Size count within the inflated data, not within the file. m_Inflated
// is set only on success, so the reads in here still go to the underlying stream.
bool DicomFileDataStream::Inflate() {
    const std::int64_t start = Tell();
    const std::int64_t size = Size();
    if (start < 0 || size < start)
        return Fail("the deflated data set cannot be measured");
    std::string deflated(static_cast<std::size_t>(size - start), '\0');
    std::int64_t length = size - start;
    if (!RawRead(deflated.data(), length))
        return Fail("the deflated data set cannot be read");

    z_stream zip{};
    // Raw deflate, without zlib header, as the transfer syntax defines it.
    if (inflateInit2(&zip, -MAX_WBITS) != Z_OK)
        return Fail("the deflated data set cannot be inflated");
    std::string inflated;
    char chunk[1 << 16];
    zip.next_in = reinterpret_cast<Bytef*>(deflated.data());
    zip.avail_in = static_cast<uInt>(deflated.size());
    int result = Z_OK;
    while (result == Z_OK) {
        zip.next_out = reinterpret_cast<Bytef*>(chunk);
        zip.avail_out = sizeof chunk;
        result = inflate(&zip, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        inflated.append(chunk, sizeof chunk - zip.avail_out);
        // Checked after each chunk, so the limit is exceeded by at most 64 KiB before the data are
        // refused.
        if (inflated.size() > MaxInflatedSize) {
            inflateEnd(&zip);
            return Fail("the inflated data set is larger than 1 GiB");
        }
        // All input is used and the chunk was not filled, so no more output can come: the data
        // stop before their end mark. The result is still Z_OK here, which the test after the loop
        // reports as damaged.
        if (result == Z_OK && zip.avail_in == 0 && zip.avail_out != 0)
            break;
    }
    inflateEnd(&zip);
    if (result != Z_STREAM_END)
        return Fail("the deflated data set is damaged");
    m_Inflated = std::make_unique<MemoryDataStream>(std::move(inflated));
    return m_Inflated->Open();
}

bool DicomFileDataStream::WriteFileMetaInformation(DicomDataSet& dataSet) {
    DicomDataSetElement* element = dataSet.First();
    // A data set without group 0002 gets no preamble either and is written bare.
    if (!element || element->Group != 0x0002)
        return true;
    // 128 zero bytes followed by the four characters of the prefix.
    char preamble[132] = {};
    std::memcpy(preamble + 128, "DICM", 4);
    if (!RawWrite(preamble, sizeof preamble))
        return false;
    // The meta information is written as explicit little endian, and the data set's own syntax is
    // put back afterwards, even when an element failed.
    const int mode = GetSyntax();
    SetSyntax(ExplicitLittleEndian);
    bool written = true;
    for (; written && element && element->Group == 0x0002; element = dataSet.Next())
        written = WriteElement(*element, false);
    SetSyntax(mode);
    return written;
}

int DicomFileDataStream::ReadItem(std::int64_t& valueOffset, std::uint32_t& length) {
    DicomDataSetElement element;
    const int status = ReadElement(false, element);
    // The walk passes over fragments one by one: their ends are not waited for.
    ClearDelimiters();
    if (status != ElementRead)
        return status;
    if (element.Kind == 3)
        return DicomItemReader::EndOfData;
    if (element.Kind != 2) {
        Fail("pixel data hold an element that is no item");
        return DicomItemReader::ReadError;
    }
    // An item header takes 8 bytes, 4 for the tag and 4 for the length: an item at position 1000
    // has its value at 1008.
    valueOffset = element.Position + 8;
    length = element.Length;
    return DicomItemReader::ItemRead;
}

bool IsDicomFile(const std::string& path, bool acceptBareDataSet) {
    FileInputDataStream file(path);
    return file.Open() && StartsAsDicom(file, acceptBareDataSet);
}

bool StartsAsDicom(IDataStream& stream, bool acceptBareDataSet) {
    std::uint8_t start[132];
    std::int64_t length = sizeof start;
    const bool read = stream.Seek(0) && stream.Read(start, length);
    // The position returns to the start even when the read failed, so the caller can go on to read
    // the stream from its beginning.
    if (!stream.Seek(0) || !read)
        return false;
    if (std::memcmp(start + 128, "DICM", 4) == 0)
        return true;
    return acceptBareDataSet && StartsLikeBareDataSet(start);
}

// The first four bytes, taken as little endian, hold the group in the low half and the element in
// the high half: 08 00 05 00 gives 0x00050008, which is (0008,0005).
bool StartsLikeBareDataSet(const std::uint8_t* bytes) {
    switch (BytesToUInt32(bytes, true)) {
    case 0x00000002u:
    case 0x00000008u:
    case 0x00010008u:
    case 0x00050008u:
    case 0x00080008u:
        return true;
    default:
        return false;
    }
}

std::uint32_t BytesToUInt32(const std::uint8_t* bytes, bool littleEndian) {
    if (littleEndian)
        return std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) | (std::uint32_t(bytes[2]) << 16) |
               (std::uint32_t(bytes[3]) << 24);
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
           std::uint32_t(bytes[3]);
}

// The reader borrows the stream, which must outlive it. It starts inside encapsulated pixel data,
// so ReadItem can be called directly, without ReadHeader.
std::unique_ptr<DicomItemReader> OpenPixelItemReader(IDataStream& stream) {
    return std::make_unique<DicomFileDataStream>(&stream, DicomDataStream::ExplicitLittleEndian, true);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
