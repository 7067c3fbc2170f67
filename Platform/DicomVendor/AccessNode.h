#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DicomVendor/DcmAcc32.h"

class DcmElement;
class DcmFileCache;
class DcmFileFormat;

namespace DicomVendor {

struct InflatedFile;

// The file a data set was read from: the toolkit's copy of it, which keeps the values that were not
// loaded (read when asked for, from where they are in the file), and the file's path. A deflated data
// set's values are in the private file it was inflated into, whose positions are no positions in the
// file.
struct SourceFile {
    SourceFile();
    ~SourceFile();
    std::string path;
    std::unique_ptr<InflatedFile> inflated;
    std::unique_ptr<DcmFileFormat> format;
};

// One item of encapsulated pixel data: bytes of its own, or where it lies in the source file.
struct Fragment {
    std::uint32_t length = 0;
    std::int64_t offset = -1;
    DcmElement* source = nullptr;
    std::vector<std::uint8_t> bytes;
};

} // namespace DicomVendor

// A node of a data-set tree: a data set (the root, or an item not yet in a sequence), an item, or an
// element (a sequence when its VR is SQ, whose children are then its items). A data set's and an
// item's children are its elements in tag order. The node owns its children.
struct DcAccNodeTag {
    enum class Kind { DataSet, Item, Element };

    explicit DcAccNodeTag(Kind kind);
    DcAccNodeTag(std::uint16_t group, std::uint16_t element, int vr);
    ~DcAccNodeTag();
    DcAccNodeTag(const DcAccNodeTag&) = delete;
    DcAccNodeTag& operator=(const DcAccNodeTag&) = delete;

    bool HoldsElements() const { return kind != Kind::Element; }
    bool IsSequence() const { return kind == Kind::Element && vr == DCMACC32_VR_SQ; }
    bool IsPixelData() const { return kind == Kind::Element && group == 0x7FE0 && element == 0x0010; }

    DcAccNodeTag* First() const;
    DcAccNodeTag* Next() const;
    // The root of the tree and the file it was read from (null for a data set made in memory).
    DcAccNodeTag* Root();
    DicomVendor::SourceFile* File();
    // The element of the tag among the children of a data set or item.
    DcAccNodeTag* Find(std::uint16_t group, std::uint16_t element) const;
    // Puts an element in tag order (false when the tag is there already), or an item at the end.
    DcAccNodeTag* InsertElement(std::unique_ptr<DcAccNodeTag> child);
    DcAccNodeTag* AppendItem(std::unique_ptr<DcAccNodeTag> item, bool atHead);
    // The child taken out of this node; null when it is not one.
    std::unique_ptr<DcAccNodeTag> Take(DcAccNodeTag* child);

    // The value: 0xFFFFFFFF for sequences and encapsulated pixel data.
    std::uint32_t Length() const;
    bool ReadValue(void* buffer, std::uint32_t offset, std::uint32_t count);
    void SetValue(const void* bytes, std::uint32_t length);
    // The whole value as bytes of this node (encapsulated data as its fragments instead).
    bool LoadValue(std::vector<std::uint8_t>& bytes);

    Kind kind;
    std::uint16_t group = 0;
    std::uint16_t element = 0;
    int vr = DCMACC32_VR_UN;
    DcAccNodeTag* parent = nullptr;
    std::size_t position = 0;
    // Roots read from a file keep it; destroyed after the children, whose values refer to it.
    std::unique_ptr<DicomVendor::SourceFile> file;
    std::vector<std::unique_ptr<DcAccNodeTag>> children;
    // The value: its own bytes, or its element in the source file.
    std::vector<std::uint8_t> bytes;
    DcmElement* source = nullptr;
    bool encapsulated = false;
    std::vector<DicomVendor::Fragment> fragments;

private:
    void Renumber(std::size_t from);
};

namespace DicomVendor {

// Roots and items nest at most this deep; deeper data sets are refused.
constexpr int MaximumDepth = 128;

// The `length` bytes of a value left in its file. The length comes from the file and may claim more
// than the file holds: the value grows with the bytes really read, so a crafted length cannot make
// us reserve gigabytes. False, with the value empty, when the file ends first.
bool ReadSourceValue(DcmElement& source, std::uint32_t length, std::vector<std::uint8_t>& value);

// Where the element's value lies in the file the toolkit read it from; -1 when the toolkit keeps no
// file stream for it.
std::int64_t OffsetInFile(const DcmElement& element);

} // namespace DicomVendor
