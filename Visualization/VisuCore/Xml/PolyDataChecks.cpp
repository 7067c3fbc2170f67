/*
 * Checks VTK XML poly data on two levels. HoldsDeclaredData works on the document: it collects the
 * piece's arrays, computes how much each one declares and compares this with what its binary
 * header or its text shows to be there. For binary data only the header is decoded, through
 * DataStream and ReadWords, not the values. IsConsistent works on a built surface and tests cell
 * sizes, point ids and attribute lengths. Both stop at the first problem, describe it in `problem`
 * and return false.
 */
#include "VisuCore/Xml/PolyDataChecks.h"

#include "Security/Base64.h"

#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkDataArray.h>
#include <vtkIdTypeArray.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkXMLDataElement.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Visualization::PolyDataChecks {

namespace {

using Size = unsigned long long;
// The largest 64-bit value. It is the result of an overflow as well as AnnouncedBytes' sign of
// failure, so it has to be tested for before a result is used as a size.
constexpr Size Unlimited = ~Size(0);

// Saturates instead of wrapping: 2^32 times 2^32 would wrap to 0 and look like a tiny size, but
// gives Unlimited here. A factor of 0 still gives 0.
Size Multiply(Size a, Size b) {
    Size product = 0;
    return __builtin_mul_overflow(a, b, &product) ? Unlimited : product;
}

Size Add(Size a, Size b) {
    Size sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? Unlimited : sum;
}

// Bytes per value, or 0 for a type that is missing or not in the table; test for 0 before dividing
// by the result.
Size WordSize(const char* type) {
    if (type == nullptr)
        return 0;
    static const struct {
        const char* name;
        Size size;
    } sizes[] = {{"Int8", 1},  {"UInt8", 1},  {"Int16", 2},  {"UInt16", 2},   {"Int32", 4},  {"UInt32", 4},
                 {"Int64", 8}, {"UInt64", 8}, {"Float32", 4}, {"Float64", 8}, {"IdType", 8}, {"Bit", 1}};
    for (const auto& entry : sizes)
        if (std::strcmp(type, entry.name) == 0)
            return entry.size;
    return 0;
}

// The fallback serves a null element and an attribute that is missing or not a number. A negative
// value becomes 0, since the cast alone would turn -1 into the largest Size.
Size Attribute(vtkXMLDataElement* element, const char* name, Size fallback) {
    long long value = 0;
    if (element == nullptr || !element->GetScalarAttribute(name, value))
        return fallback;
    return value < 0 ? 0 : Size(value);
}

// The bytes of an array's data as the toolkit reads them, from a position of the text: base64 groups of
// four characters (white space skipped), or the raw bytes themselves.
class DataStream {
public:
    DataStream(const std::string& text, size_t position, bool base64)
        : m_Text(text), m_Position(position), m_Base64(base64) {}

    // Up to `count` bytes; fewer when the data ends.
    std::vector<unsigned char> Read(Size count) {
        std::vector<unsigned char> bytes;
        // Base64 is decoded in whole groups, so the result can run past `count`: a request for 4
        // bytes takes two groups and returns up to 6. The surplus is not kept for the next Read,
        // which starts at the following group.
        while (bytes.size() < count && m_Position < m_Text.size()) {
            if (!m_Base64) {
                bytes.push_back(static_cast<unsigned char>(m_Text[m_Position++]));
                continue;
            }
            int group[4];
            int taken = 0;
            while (taken < 4 && m_Position < m_Text.size()) {
                const char c = m_Text[m_Position];
                if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                    ++m_Position;
                    continue;
                }
                if (c == '=') {
                    ++m_Position;
                    // Padding fills a place in the group but is negative, so a group with it in
                    // the first two places ends the data below.
                    group[taken++] = -2;
                    continue;
                }
                const int value = Security::Base64::DigitValue(c);
                // A character outside the alphabet, such as the '<' of the end tag, ends the data,
                // and an unfinished group is dropped.
                if (value < 0)
                    return bytes;
                group[taken++] = value;
                ++m_Position;
            }
            if (taken < 4 || group[0] < 0 || group[1] < 0)
                return bytes;
            std::uint8_t decoded[3];
            bytes.insert(bytes.end(), decoded, decoded + Security::Base64::DecodeGroup(group, decoded));
        }
        return bytes;
    }

    // What is left at most, in bytes.
    Size Remaining() const {
        const Size characters = m_Text.size() - std::min(m_Position, m_Text.size());
        // The extra 3 covers bytes that an earlier Read decoded beyond its count. A 4-byte header
        // with 2 bytes of data fills 8 characters, all taken by the header's Read; 0 / 4 * 3 + 3 =
        // 3 still admits the 2 bytes.
        return m_Base64 ? characters / 4 * 3 + 3 : characters;
    }

private:
    // A reference, so the text must outlive the stream.
    const std::string& m_Text;
    size_t m_Position;
    bool m_Base64;
};

struct Header {
    Size wordSize = 4;
    bool bigEndian = false;
    bool compressed = false;
};

bool ReadWords(DataStream& stream, const Header& header, Size count, std::vector<Size>& words) {
    // Tested before anything is allocated, so a huge count is refused here. Past this line count *
    // wordSize cannot overflow, because an overflow would have given Unlimited, which exceeds what
    // remains.
    if (Multiply(count, header.wordSize) > stream.Remaining())
        return false;
    const std::vector<unsigned char> bytes = stream.Read(count * header.wordSize);
    if (bytes.size() < count * header.wordSize)
        return false;
    words.assign(count, 0);
    for (Size i = 0; i < count; ++i)
        for (Size b = 0; b < header.wordSize; ++b) {
            // Takes the bytes from the most significant down: the little-endian bytes 2C 01 00 00
            // are visited as 00 00 01 2C and give 300.
            const Size index = header.bigEndian ? b : header.wordSize - 1 - b;
            words[i] = (words[i] << 8) | bytes[i * header.wordSize + index];
        }
    return true;
}

// The bytes the array's data expands to, as its header announces; Unlimited when the header itself is
// out of reach or claims more than its blocks can hold.
Size AnnouncedBytes(DataStream& stream, const Header& header) {
    std::vector<Size> words;
    if (!header.compressed) {
        if (!ReadWords(stream, header, 1, words) || words[0] > stream.Remaining())
            return Unlimited;
        return words[0];
    }
    // Three words are 12 or 24 bytes, both whole base64 groups, so the next ReadWords starts
    // exactly at the table of compressed block sizes.
    if (!ReadWords(stream, header, 3, words))
        return Unlimited;
    const Size blocks = words[0];
    const Size blockSize = words[1];
    const Size lastSize = words[2];
    // The toolkit divides by the block size, even for an array without blocks.
    if (blockSize == 0)
        return Unlimited;
    if (blocks == 0)
        return 0;
    std::vector<Size> compressed;
    // The block count needs no limit of its own, as ReadWords refuses a table longer than the
    // remaining data.
    if (lastSize > blockSize || !ReadWords(stream, header, blocks, compressed))
        return Unlimited;
    Size total = 0;
    Size stored = 0;
    for (Size i = 0; i < blocks; ++i) {
        // A last size of 0 means that the last block is full. Three blocks of 32768 with a last
        // size of 100 expand to 2 * 32768 + 100 = 65636 bytes, with a last size of 0 to 98304.
        const Size expanded = i + 1 == blocks && lastSize != 0 ? lastSize : blockSize;
        // Bounds what a block may claim by its compressed size; the added 1024 keeps very small
        // blocks from being refused by the ratio alone.
        if (expanded > Add(Multiply(compressed[i], CompressionRatio), 1024))
            return Unlimited;
        total = Add(total, expanded);
        stored = Add(stored, compressed[i]);
    }
    return stored > stream.Remaining() ? Unlimited : total;
}

// Where an element's content starts: after the ">" of its start tag (quotes skipped).
size_t ContentStart(const std::string& text, long long tagStart) {
    // A negative index starts at the end of the text, which makes the content empty. A '>' within
    // quotes, as in Name="a>b", does not end the tag.
    size_t position = tagStart < 0 ? text.size() : size_t(tagStart);
    char quote = 0;
    for (; position < text.size(); ++position) {
        const char c = text[position];
        if (quote != 0)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return position + 1;
    }
    return text.size();
}

} // namespace

// The cells the piece declares for the list element of this name, or 0 for another name. An
// offsets array is measured against it, with one value per cell.
Size CellsOfList(vtkXMLDataElement* piece, const char* list) {
    static const struct {
        const char* list;
        const char* count;
    } kinds[] = {{"Verts", "NumberOfVerts"}, {"Lines", "NumberOfLines"}, {"Strips", "NumberOfStrips"},
                 {"Polys", "NumberOfPolys"}};
    for (const auto& kind : kinds)
        if (std::strcmp(list, kind.list) == 0)
            return Attribute(piece, kind.count, 0);
    return 0;
}

bool IsOffsets(vtkXMLDataElement* array) {
    const char* name = array->GetAttribute("Name");
    return name != nullptr && std::strcmp(name, "offsets") == 0;
}

namespace {

// The values of a text array: words between white space.
Size CountWords(const std::string& text, size_t start, size_t end) {
    // Counts where words begin, so runs of white space add nothing: "1  2 3" gives 3.
    Size words = 0;
    bool inWord = false;
    for (size_t i = start; i < end; ++i) {
        const bool space = text[i] == ' ' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t';
        words += !space && !inWord ? 1 : 0;
        inWord = !space;
    }
    return words;
}

// The toolkit takes every element of the points and of the point and cell data for an array, whatever
// its name: the points' first one, of a type other than the points' own, made it lose the points it had
// made.
bool HoldsArraysOfAnyName(vtkXMLDataElement* element) {
    const char* name = element->GetName();
    return std::strcmp(name, "Points") == 0 || std::strcmp(name, "PointData") == 0 ||
           std::strcmp(name, "CellData") == 0;
}

// Appends in document order. The parent's name is tested as well, so a child of Points is taken
// whatever it is called, while elsewhere an element other than DataArray is searched further. A
// collected element is not searched inside.
void CollectArrays(vtkXMLDataElement* element, std::vector<vtkXMLDataElement*>& arrays) {
    for (int i = 0; i < element->GetNumberOfNestedElements(); ++i) {
        vtkXMLDataElement* nested = element->GetNestedElement(i);
        if (std::strcmp(nested->GetName(), "DataArray") == 0 || HoldsArraysOfAnyName(element))
            arrays.push_back(nested);
        else
            CollectArrays(nested, arrays);
    }
}

} // namespace

bool HoldsDeclaredData(const std::string& text, vtkXMLDataElement* root, vtkXMLDataElement* piece,
                       long long appendedPosition, std::string& problem, HeldValues* held) {
    Header header;
    const char* headerType = root->GetAttribute("header_type");
    // Only "UInt64" gives 8-byte words; a header_type that is missing or different counts as 4
    // bytes, just as a missing byte_order counts as little-endian.
    header.wordSize = headerType != nullptr && std::strcmp(headerType, "UInt64") == 0 ? 8 : 4;
    const char* byteOrder = root->GetAttribute("byte_order");
    header.bigEndian = byteOrder != nullptr && std::strcmp(byteOrder, "BigEndian") == 0;
    const char* compressor = root->GetAttribute("compressor");
    header.compressed = compressor != nullptr && compressor[0] != '\0';
    vtkXMLDataElement* appended = root->FindNestedElementWithName("AppendedData");
    const char* encoding = appended != nullptr ? appended->GetAttribute("encoding") : nullptr;
    const bool appendedBase64 = encoding == nullptr || std::strcmp(encoding, "raw") != 0;

    const Size points = Attribute(piece, "NumberOfPoints", 0);
    Size cells = 0;
    for (const char* kind : {"NumberOfVerts", "NumberOfLines", "NumberOfStrips", "NumberOfPolys"})
        cells = Add(cells, Attribute(piece, kind, 0));

    std::vector<vtkXMLDataElement*> arrays;
    CollectArrays(piece, arrays);
    for (vtkXMLDataElement* array : arrays) {
        const char* parent = array->GetParent() != nullptr ? array->GetParent()->GetName() : "";
        // Stays 0 where the piece's counts do not fix the length, as for the connectivity. Such an
        // array declares nothing, but a binary header is still checked.
        Size tuples = 0;
        if (std::strcmp(parent, "PointData") == 0 || std::strcmp(parent, "Points") == 0)
            tuples = points;
        else if (std::strcmp(parent, "CellData") == 0)
            tuples = cells;
        else if (IsOffsets(array))
            tuples = CellsOfList(piece, parent);
        // Points without this attribute get 1 and are therefore refused below.
        const Size components = Attribute(array, "NumberOfComponents", 1);
        // The toolkit refuses such points itself, but only after it made (and lost) their array.
        if (std::strcmp(parent, "Points") == 0 && components != 3) {
            problem = "the points need three components";
            return false;
        }
        const Size values = Multiply(tuples, components);
        const Size wordSize = WordSize(array->GetAttribute("type"));
        // For 100 points with 3 Float32 components, values is 300 and declared is 1200 bytes.
        const Size declared = Multiply(values, wordSize);
        // As the toolkit tells them: an offset makes appended data, whatever the format says.
        const char* format = array->GetAttribute("format");
        Size present = 0;
        if (array->GetAttribute("offset") != nullptr) {
            if (appendedPosition < 0)
                continue;
            const Size offset = Attribute(array, "offset", 0);
            const Size start = Add(Size(appendedPosition), offset);
            // An offset past the text is moved to its end, where reading the header fails, so the
            // array is refused.
            DataStream stream(text, start > text.size() ? text.size() : size_t(start), appendedBase64);
            present = AnnouncedBytes(stream, header);
        } else if (format != nullptr && std::strcmp(format, "binary") == 0) {
            // Inline binary data is read as base64 whatever the encoding of the appended section.
            DataStream stream(text, ContentStart(text, array->GetXMLByteIndex()), true);
            present = AnnouncedBytes(stream, header);
        } else {
            const size_t start = ContentStart(text, array->GetXMLByteIndex());
            const size_t end = std::min(text.find('<', start), text.size());
            const Size words = CountWords(text, start, end);
            // Text has no fixed bytes per value, so values are compared with words directly,
            // without the word size.
            if (values > words) {
                problem = "a text array declares more values than it holds";
                return false;
            }
            if (held != nullptr)
                (*held)[array] = words;
            continue;
        }
        // Must come before the comparison below: nothing is larger than Unlimited, so a failed
        // header would pass there as plenty of data.
        if (present == Unlimited) {
            problem = "an array's header announces more data than the document holds";
            return false;
        }
        if (declared > present) {
            problem = "an array declares more data than it holds";
            return false;
        }
        // Records what the array holds, which may be more than it declares: 1200 bytes of Float32
        // give 300. Entries made before a later array fails stay in the map.
        if (held != nullptr && wordSize != 0)
            (*held)[array] = present / wordSize;
    }
    return true;
}

bool IsConsistent(vtkPolyData* surface, std::string& problem) {
    const vtkIdType points = surface->GetNumberOfPoints();
    // The fewest points a cell of each list can have: a vertex one, a line two, a strip and a polygon
    // three. A shorter cell is valid to the cell list, but the surface cannot build its cell map of it,
    // and the toolkit's writer and filters read the map that was never built.
    const struct {
        vtkCellArray* cells;
        double fewest;
        const char* problem;
    } lists[] = {{surface->GetVerts(), 1, "a cell has no points"},
                 {surface->GetLines(), 2, "a line has fewer than two points"},
                 {surface->GetStrips(), 3, "a strip has fewer than three points"},
                 {surface->GetPolys(), 3, "a polygon has fewer than three points"}};
    for (const auto& list : lists) {
        vtkCellArray* cells = list.cells;
        if (cells == nullptr)
            continue;
        // Comes first, because the loops below rely on offsets that fit the connectivity.
        if (!cells->IsValid()) {
            problem = "a cell list does not match its offsets";
            return false;
        }
        vtkDataArray* offsets = cells->GetOffsetsArray();
        for (vtkIdType i = 1; i < offsets->GetNumberOfTuples(); ++i) {
            // Neighbouring offsets differ by the size of a cell: 0, 3, 5 describes one of 3 points
            // and one of 2. The second is refused among the polygons but accepted among the lines.
            const double size = offsets->GetTuple1(i) - offsets->GetTuple1(i - 1);
            if (size < list.fewest) {
                problem = size < 1 ? "a cell has no points" : list.problem;
                return false;
            }
        }
        vtkDataArray* connectivity = cells->GetConnectivityArray();
        for (vtkIdType i = 0; i < connectivity->GetNumberOfTuples(); ++i) {
            const double id = connectivity->GetTuple1(i);
            // Ids run from 0 to points - 1, so a surface without points accepts no id at all.
            if (id < 0 || id >= double(points)) {
                problem = "a cell names a point the surface does not have";
                return false;
            }
        }
    }
    const struct {
        vtkFieldData* data;
        vtkIdType tuples;
    } attributes[] = {{surface->GetPointData(), points}, {surface->GetCellData(), surface->GetNumberOfCells()}};
    for (const auto& attribute : attributes)
        for (int i = 0; i < attribute.data->GetNumberOfArrays(); ++i) {
            // GetAbstractArray also returns arrays that are not numeric, such as strings, for
            // which GetArray gives null, so their lengths are tested too.
            vtkAbstractArray* array = attribute.data->GetAbstractArray(i);
            if (array != nullptr && array->GetNumberOfTuples() != attribute.tuples) {
                problem = "an attribute array does not have a value for each point or cell";
                return false;
            }
        }
    return true;
}

} // namespace Visualization::PolyDataChecks
