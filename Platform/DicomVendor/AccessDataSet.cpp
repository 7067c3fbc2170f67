// The exports on data sets, their nodes and values, and DICOM files.
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <new>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "AccessNode.h"
#include "DeflatedDataSet.h"
#include "Export.h"
#include "ExportGuard.h"
#include "FileChecks.h"
#include "FileWriter.h"
#include "QuietToolkit.h"
#include "ToolkitTree.h"

using Node = DcAccNodeTag;
using namespace DicomVendor;

namespace {

// Values are read where they are in the file when they are asked for: the file is not loaded whole.
constexpr Uint32 DeferAll = 0;

bool IsElement(const Node* node) {
    return node != nullptr && node->kind == Node::Kind::Element;
}

// The value's first bytes as a number; false for a value shorter than it.
template <typename T> int ReadNumber(DcAccNode node, T* value) {
    if (!IsElement(node) || value == nullptr || node->IsSequence() || node->Length() < sizeof(T))
        return 0;
    return node->ReadValue(value, 0, sizeof(T)) ? 1 : 0;
}

// The text of a DS or IS value without its padding.
bool ReadNumberText(DcAccNode node, std::string& text) {
    if (!IsElement(node) || node->IsSequence() || node->Length() == 0 || node->Length() > 64)
        return false;
    text.assign(node->Length(), '\0');
    if (!node->ReadValue(&text[0], 0, node->Length()))
        return false;
    text = text.substr(0, text.find('\\'));
    const std::size_t first = text.find_first_not_of(" \0", 0, 2);
    const std::size_t last = text.find_last_not_of(" \0", std::string::npos, 2);
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    return !text.empty();
}

// A data set of its own (not a file's, not in a sequence, not the sequence's own root) into a sequence,
// which owns it from then on.
int AddItem(DcAccNode sequence, DcAccNode item, bool atHead) {
    if (sequence == nullptr || item == nullptr || !sequence->IsSequence() ||
        item->kind != Node::Kind::DataSet || item->parent != nullptr || item->file ||
        item == sequence->Root())
        return 0;
    return sequence->AppendItem(std::unique_ptr<Node>(item), atHead) ? 1 : 0;
}

} // namespace

// ---- Files ----

DICOM_VENDOR_EXPORT int dcIsDicomFile(const char* path) {
    return Guarded(__func__, 0, [&]() -> int { return path != nullptr && IsPart10File(path) ? 1 : 0; });
}

// Whether a value left in the file claims more bytes than the whole file has: the header of such a
// file is damaged, and handing out its length would make a reader reserve what is not there. Pixel
// data is left out: a file cut inside it still gives its header, and its frames are read within
// their bounds.
bool ClaimsMoreThanTheFile(const Node& root, std::uintmax_t fileSize) {
    std::vector<const Node*> pending{&root};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (node->source != nullptr && !node->IsPixelData() && node->Length() > fileSize)
            return true;
        for (const auto& child : node->children)
            pending.push_back(child.get());
    }
    return false;
}

// The fragments of a data set read from its inflated copy lie in that copy, not in the file.
void ForgetFilePositions(Node& root) {
    std::vector<Node*> pending{&root};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        for (Fragment& fragment : node->fragments)
            fragment.offset = -1;
        for (const auto& child : node->children)
            pending.push_back(child.get());
    }
}

DICOM_VENDOR_EXPORT DcAccNode dcAccOpenDataSetFile(const char* path, int options) {
    return Guarded(__func__, nullptr, [&]() -> DcAccNode {
        if (path == nullptr || *path == '\0')
            return nullptr;
        QuietToolkit();
        auto source = std::make_unique<SourceFile>();
        source->path = path;
        source->format = std::make_unique<DcmFileFormat>();
        const Uint32 loaded = (options & DCMACC32_OPEN_DEFERRED) != 0 ? DeferAll : DCM_MaxReadLength;
        FaultPoint("open");
        bool read = false;
        const Deflated deflated = LoadDeflated(path, *source->format, loaded, source->inflated, read);
        if (deflated == Deflated::Refused)
            return nullptr;
        if (deflated == Deflated::No)
            read = source->format->loadFile(path, EXS_Unknown, EGL_noChange, loaded, ERM_autoDetect).good();
        DcmDataset* dataSet = source->format->getDataset();
        // A file cut inside its pixel data still gives its header, as far as it goes.
        if (!read && (dataSet == nullptr || !dataSet->tagExists(DCM_PixelData)))
            return nullptr;
        std::unique_ptr<Node> root = ReadTree(*source->format);
        if (!root || root->children.empty())
            return nullptr;
        std::error_code error;
        const std::uintmax_t fileSize =
            source->inflated ? source->inflated->size : std::filesystem::file_size(path, error);
        if (error || ClaimsMoreThanTheFile(*root, fileSize))
            return nullptr;
        if (source->inflated)
            ForgetFilePositions(*root);
        root->file = std::move(source);
        return root.release();
    });
}

DICOM_VENDOR_EXPORT int dcAccCloseDataSet(DcAccNode dataSet) {
    return Guarded(__func__, 0, [&]() -> int {
        if (dataSet == nullptr || dataSet->parent != nullptr)
            return 0;
        delete dataSet;
        return 1;
    });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccAllocateDataSetNode(void) {
    return Guarded(__func__, nullptr,
                   [&]() -> DcAccNode { return new (std::nothrow) Node(Node::Kind::DataSet); });
}

DICOM_VENDOR_EXPORT int dcAccSaveDataSetAs(DcAccNode dataSet, const char* path, int options) {
    return Guarded(__func__, 0, [&]() -> int {
        if (dataSet == nullptr || dataSet->parent != nullptr || path == nullptr || *path == '\0')
            return 0;
        QuietToolkit();
        DcmFileFormat format;
        E_TransferSyntax syntax = EXS_LittleEndianExplicit;
        FaultPoint("save");
        if (!WriteTree(*dataSet, format, syntax))
            return 0;
        return WriteFile(format, syntax, (options & DCMACC32_SAVE_PART10) != 0, path) ? 1 : 0;
    });
}

DICOM_VENDOR_EXPORT int dcAccAddGroupLengths(DcAccNode) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT int dcAccWriteNode(DcAccNode, const char*) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT int dcAccDump(DcAccNode) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT int dcAccDumpToStream(DcAccNode, void*) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT int dcAccDumpToFile(DcAccNode, const char*) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

// ---- Nodes ----

DICOM_VENDOR_EXPORT int dcAccGetNodeType(DcAccNode node) {
    return Guarded(__func__, -1, [&]() -> int {
        if (node == nullptr)
            return -1;
        switch (node->kind) {
        case Node::Kind::DataSet:
            return DCMACC32_NODE_DATASET;
        case Node::Kind::Item:
            return DCMACC32_NODE_ITEM;
        case Node::Kind::Element:
            return node->IsSequence() ? DCMACC32_NODE_SEQUENCE : DCMACC32_NODE_ELEMENT;
        }
        return -1;
    });
}

DICOM_VENDOR_EXPORT int dcAccSetNodeType(DcAccNode, int) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT int dcAccGetValueRep(DcAccNode node) {
    return Guarded(__func__, DCMACC32_VR_UN,
                   [&]() -> int { return IsElement(node) ? node->vr : DCMACC32_VR_UN; });
}

DICOM_VENDOR_EXPORT int dcAccSetValueRep(DcAccNode node, int vr) {
    return Guarded(__func__, 0, [&]() -> int {
        // The value stays as it is: only what it is said to be changes. A sequence keeps its items.
        if (!IsElement(node) || (node->IsSequence() && vr != DCMACC32_VR_SQ && !node->children.empty()))
            return 0;
        node->vr = vr;
        return 1;
    });
}

DICOM_VENDOR_EXPORT uint16_t dcAccGetGroup(DcAccNode node) {
    return Guarded(__func__, 0, [&]() -> uint16_t { return node != nullptr ? node->group : 0; });
}

DICOM_VENDOR_EXPORT int dcAccSetGroup(DcAccNode, uint16_t) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT uint16_t dcAccGetElement(DcAccNode node) {
    return Guarded(__func__, 0, [&]() -> uint16_t { return node != nullptr ? node->element : 0; });
}

DICOM_VENDOR_EXPORT int dcAccSetElement(DcAccNode, uint16_t) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT uint32_t dcAccGetLength(DcAccNode node) {
    return Guarded(__func__, 0, [&]() -> uint32_t { return node != nullptr ? node->Length() : 0; });
}

DICOM_VENDOR_EXPORT int dcAccSetLength(DcAccNode, uint32_t) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccGetFirst(DcAccNode node) {
    return Guarded(__func__, nullptr,
                   [&]() -> DcAccNode { return node != nullptr ? node->First() : nullptr; });
}

DICOM_VENDOR_EXPORT int dcAccSetFirst(DcAccNode, DcAccNode) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccGetNext(DcAccNode node) {
    return Guarded(__func__, nullptr,
                   [&]() -> DcAccNode { return node != nullptr ? node->Next() : nullptr; });
}

DICOM_VENDOR_EXPORT int dcAccSetNext(DcAccNode, DcAccNode) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccFindNodeWithGroupElement(DcAccNode parent, uint16_t group,
                                                            uint16_t element) {
    return Guarded(__func__, nullptr,
                   [&]() -> DcAccNode { return parent != nullptr ? parent->Find(group, element) : nullptr; });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccFindNodeWithElementId(DcAccNode, int) {
    return Guarded(__func__, nullptr, [&]() -> DcAccNode { return nullptr; });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccInsertNodeWithGroupElement(DcAccNode parent, uint16_t group,
                                                              uint16_t element, int, int) {
    return Guarded(__func__, nullptr, [&]() -> DcAccNode {
        if (parent == nullptr || !parent->HoldsElements())
            return nullptr;
        return parent->InsertElement(std::make_unique<Node>(group, element, DCMACC32_VR_UN));
    });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccInsertNodeWithElementId(DcAccNode, int) {
    return Guarded(__func__, nullptr, [&]() -> DcAccNode { return nullptr; });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccAllocEmptyNode(void) {
    return Guarded(__func__, nullptr, [&]() -> DcAccNode { return nullptr; });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccAllocNode(uint16_t, uint16_t, int) {
    return Guarded(__func__, nullptr, [&]() -> DcAccNode { return nullptr; });
}

DICOM_VENDOR_EXPORT int dcAccFreeNode(DcAccNode) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT int dcAccFreeNodeHierarchy(DcAccNode) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT int dcAccRemoveNode(DcAccNode dataSet, DcAccNode node) {
    return Guarded(__func__, 0, [&]() -> int {
        if (dataSet == nullptr || node == nullptr || node == dataSet || node->parent == nullptr ||
            node->Root() != dataSet)
            return 0;
        return node->parent->Take(node) ? 1 : 0;
    });
}

DICOM_VENDOR_EXPORT int dcAccSeqAddTail(DcAccNode sequence, DcAccNode item) {
    return Guarded(__func__, 0, [&]() -> int { return AddItem(sequence, item, false); });
}

DICOM_VENDOR_EXPORT int dcAccSeqAddHead(DcAccNode sequence, DcAccNode item) {
    return Guarded(__func__, 0, [&]() -> int { return AddItem(sequence, item, true); });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccSeqGetHead(DcAccNode sequence) {
    return Guarded(__func__, nullptr, [&]() -> DcAccNode {
        return sequence != nullptr && sequence->IsSequence() ? sequence->First() : nullptr;
    });
}

// ---- Values ----

DICOM_VENDOR_EXPORT int dcAccGetValue(DcAccNode node, void* buffer) {
    return Guarded(__func__, 0, [&]() -> int {
        if (!IsElement(node) || buffer == nullptr)
            return 0;
        return node->ReadValue(buffer, 0, node->Length()) ? 1 : 0;
    });
}

DICOM_VENDOR_EXPORT int dcAccSetValue(DcAccNode node, const void* bytes, uint32_t length) {
    return Guarded(__func__, 0, [&]() -> int {
        if (!IsElement(node) || node->IsSequence() || (bytes == nullptr && length != 0) ||
            length == 0xFFFFFFFFu)
            return 0;
        node->SetValue(bytes, length);
        return 1;
    });
}

DICOM_VENDOR_EXPORT int dcAccGetUSValue(DcAccNode node, uint16_t* value) {
    return Guarded(__func__, 0, [&]() -> int { return ReadNumber(node, value); });
}

DICOM_VENDOR_EXPORT int dcAccGetULValue(DcAccNode node, uint32_t* value) {
    return Guarded(__func__, 0, [&]() -> int { return ReadNumber(node, value); });
}

DICOM_VENDOR_EXPORT int dcAccGetSSValue(DcAccNode node, int16_t* value) {
    return Guarded(__func__, 0, [&]() -> int { return ReadNumber(node, value); });
}

DICOM_VENDOR_EXPORT int dcAccGetDSIntValue(DcAccNode node, int32_t* value) {
    return Guarded(__func__, 0, [&]() -> int {
        std::string text;
        if (value == nullptr || !ReadNumberText(node, text))
            return 0;
        char* end = nullptr;
        const long number = std::strtol(text.c_str(), &end, 10);
        if (end == text.c_str() || number < INT32_MIN || number > INT32_MAX)
            return 0;
        *value = static_cast<int32_t>(number);
        return 1;
    });
}

DICOM_VENDOR_EXPORT int dcAccGetDSDoubleValue(DcAccNode node, double* value) {
    return Guarded(__func__, 0, [&]() -> int {
        std::string text;
        if (value == nullptr || !ReadNumberText(node, text))
            return 0;
        // The C locale's decimal point whatever the program's locale.
        std::istringstream stream(text);
        stream.imbue(std::locale::classic());
        double number = 0.0;
        if (!(stream >> number))
            return 0;
        *value = number;
        return 1;
    });
}

DICOM_VENDOR_EXPORT int dcAccGetFileData(DcAccNode node, const char** path, int64_t* offset) {
    return Guarded(__func__, 0, [&]() -> int {
        if (!IsElement(node) || node->source == nullptr || path == nullptr || offset == nullptr)
            return 0;
        const std::int64_t at = OffsetInFile(*node->source);
        SourceFile* file = node->File();
        if (file == nullptr || file->inflated || at < 0)
            return 0;
        *path = file->path.c_str();
        *offset = at;
        return 1;
    });
}

// ---- Pixel data ----

DICOM_VENDOR_EXPORT DcAccNode dcAccInsertEncodedPixelDataNode(DcAccNode parent, uint32_t) {
    return Guarded(__func__, nullptr, [&]() -> DcAccNode {
        if (parent == nullptr || !parent->HoldsElements())
            return nullptr;
        if (Node* existing = parent->Find(0x7FE0, 0x0010))
            return existing;
        auto node = std::make_unique<Node>(0x7FE0, 0x0010, DCMACC32_VR_OB);
        node->encapsulated = true;
        // The basic offset table, left empty.
        node->fragments.emplace_back();
        return parent->InsertElement(std::move(node));
    });
}

DICOM_VENDOR_EXPORT int dcAccIsEncodedPixelData(DcAccNode node) {
    return Guarded(__func__, 0, [&]() -> int { return IsElement(node) && node->encapsulated ? 1 : 0; });
}

DICOM_VENDOR_EXPORT int dcAccGetEncodedPixelInfo(DcAccNode node, int32_t frame, uint32_t* size,
                                                 int64_t* offset) {
    return Guarded(__func__, 0, [&]() -> int {
        if (!IsElement(node) || !node->encapsulated || frame < 0 || size == nullptr || offset == nullptr)
            return 0;
        const std::size_t index = std::size_t(frame) + 1;
        if (index >= node->fragments.size())
            return 0;
        const Fragment& fragment = node->fragments[index];
        if (fragment.offset < 0 && fragment.length > 0)
            return 0;
        *size = fragment.length;
        *offset = fragment.offset < 0 ? 0 : fragment.offset;
        return 1;
    });
}

DICOM_VENDOR_EXPORT int dcAccGetPixelData(DcAccNode node, int32_t frame, uint32_t size, void* buffer) {
    return Guarded(__func__, 0, [&]() -> int {
        if (!IsElement(node) || node->encapsulated || frame < 0 || buffer == nullptr)
            return 0;
        const uint64_t start = uint64_t(frame) * size;
        if (start > 0xFFFFFFFFu)
            return 0;
        return node->ReadValue(buffer, static_cast<uint32_t>(start), size) ? 1 : 0;
    });
}

DICOM_VENDOR_EXPORT int dcAccSetEncodedPixelData(DcAccNode node, int32_t frame, uint32_t size,
                                                 const void* bytes) {
    return Guarded(__func__, 0, [&]() -> int {
        if (!node || !node->IsPixelData() || !node->encapsulated || frame < 0 ||
            (bytes == nullptr && size != 0))
            return 0;
        const std::size_t index = std::size_t(frame) + 1;
        if (node->fragments.size() <= index)
            node->fragments.resize(index + 1);
        Fragment& fragment = node->fragments[index];
        const auto* first = static_cast<const std::uint8_t*>(bytes);
        fragment.bytes.assign(first, first + (first != nullptr ? size : 0));
        fragment.length = size;
        fragment.offset = -1;
        fragment.source = nullptr;
        return 1;
    });
}
