/*
 * Converts between the toolkit's DICOM objects and the library's own tree of nodes, in both
 * directions. Reading walks the items recursively and leaves the values where they are: nodes and
 * fragments keep the addresses of toolkit elements, which must stay alive as long as those sources
 * are used. Writing walks the nodes, loads each value as raw bytes into a new toolkit element and
 * hands that to the item that will own it. A failure at any depth ends the whole conversion,
 * passed up as null or false.
 */
#include "ToolkitTree.h"

#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcitem.h>
#include <dcmtk/dcmdata/dcmetinf.h>
#include <dcmtk/dcmdata/dcpixel.h>
#include <dcmtk/dcmdata/dcpixseq.h>
#include <dcmtk/dcmdata/dcpxitem.h>
#include <dcmtk/dcmdata/dcsequen.h>

#include <cstring>
#include <string>
#include <vector>

#include "LibraryVR.h"

namespace DicomVendor {

namespace {

// The fragments of encapsulated pixel data; false when the data are native.
bool ReadFragments(DcmElement& element, DcAccNodeTag& node) {
    auto* pixels = dynamic_cast<DcmPixelData*>(&element);
    if (pixels == nullptr)
        return false;
    // Pixel data can be held in several representations; the one asked for is the one it came in,
    // so compressed data are never decoded here.
    E_TransferSyntax syntax = EXS_Unknown;
    const DcmRepresentationParameter* parameter = nullptr;
    pixels->getOriginalRepresentationKey(syntax, parameter);
    DcmPixelSequence* sequence = nullptr;
    if (!DcmXfer(syntax).isEncapsulated() ||
        pixels->getEncapsulatedRepresentation(syntax, parameter, sequence).bad() || sequence == nullptr)
        return false;
    node.encapsulated = true;
    // The first item is the basic offset table. It becomes a fragment like the others, and
    // MakeEncapsulated writes them all back in the same order.
    for (unsigned long i = 0; i < sequence->card(); ++i) {
        DcmPixelItem* item = nullptr;
        if (sequence->getItem(item, i).bad() || item == nullptr)
            continue;
        Fragment fragment;
        // Only length, offset and address are noted; the bytes of a fragment are not copied into
        // the tree here.
        fragment.length = item->getLength();
        fragment.offset = OffsetInFile(*item);
        fragment.source = item;
        node.fragments.push_back(std::move(fragment));
    }
    return true;
}

// Declared ahead because MakeNode and AddElements call each other. The depth is 0 at the top and
// grows by one per nested sequence; the flag tells whether the source states its VRs.
bool AddElements(DcAccNodeTag& parent, DcmItem& item, int depth, bool stated);

// A file in implicit VR states no VR: an element's VR is then the dictionary's for its tag, which
// leaves open what the data decide (US or SS, OB or OW), rather than what the toolkit made of it.
int VROf(DcmElement& element, bool stated) {
    if (stated || element.ident() == EVR_SQ)
        return ToLibraryVR(element.getVR());
    return ToLibraryVR(DcmTag(element.getTag().getXTag()).getEVR());
}

std::unique_ptr<DcAccNodeTag> MakeNode(DcmElement& element, int depth, bool stated) {
    auto node = std::make_unique<DcAccNodeTag>(element.getGTag(), element.getETag(), VROf(element, stated));
    if (element.ident() == EVR_SQ) {
        // ident() tells the kind of object and getVR() the VR of its tag, and the two can differ.
        // Setting the VR here keeps the node in step with the items it is given.
        node->vr = DCMACC32_VR_SQ;
        auto& sequence = static_cast<DcmSequenceOfItems&>(element);
        for (unsigned long i = 0; i < sequence.card(); ++i) {
            DcmItem* item = sequence.getItem(i);
            auto itemNode = std::make_unique<DcAccNodeTag>(DcAccNodeTag::Kind::DataSet);
            // A null item, one nested too deeply or one that cannot be appended fails the
            // sequence, and through it the whole read.
            if (item == nullptr || !AddElements(*itemNode, *item, depth + 1, stated) ||
                !node->AppendItem(std::move(itemNode), false))
                return nullptr;
        }
        return node;
    }
    // Encapsulated pixel data are described by their fragments and get no source of their own;
    // native pixel data and all other elements keep the element's address.
    if (!(node->IsPixelData() && ReadFragments(element, *node)))
        node->source = &element;
    return node;
}

bool AddElements(DcAccNodeTag& parent, DcmItem& item, int depth, bool stated) {
    // Bounds the recursion on deeply nested input. The limit itself is still accepted: levels 0 to
    // MaximumDepth pass and the next one fails.
    if (depth > MaximumDepth)
        return false;
    for (unsigned long i = 0; i < item.card(); ++i) {
        DcmElement* element = item.getElement(i);
        std::unique_ptr<DcAccNodeTag> node = element ? MakeNode(*element, depth, stated) : nullptr;
        if (!node)
            return false;
        // A tag met twice keeps its first element, as a reader of the file in order would.
        parent.InsertElement(std::move(node));
    }
    return true;
}

// ---- Writing ----

template <typename T> std::vector<T> Units(const std::vector<std::uint8_t>& bytes) {
    // Whole units only: 5 bytes give two 16-bit units and the fifth byte is left out. The bytes
    // are copied because a byte buffer need not be aligned for T, and an empty one is skipped
    // since its data() may be null.
    std::vector<T> units(bytes.size() / sizeof(T));
    if (!units.empty())
        std::memcpy(units.data(), bytes.data(), units.size() * sizeof(T));
    return units;
}

// The raw bytes as the value of a toolkit element of any VR.
OFCondition PutBytes(DcmElement& element, const std::vector<std::uint8_t>& bytes) {
    const auto count = static_cast<unsigned long>(bytes.size());
    // The kind of object picks the matching put function. The toolkit copies the array, so the
    // local vectors may end with the return.
    switch (element.ident()) {
    case EVR_US:
    case EVR_OW: {
        const std::vector<Uint16> units = Units<Uint16>(bytes);
        return element.putUint16Array(units.data(), static_cast<unsigned long>(units.size()));
    }
    case EVR_AT: {
        // The toolkit counts attribute tags, two 16-bit words each, not words.
        const std::vector<Uint16> units = Units<Uint16>(bytes);
        // 8 bytes are 4 words, which are passed as 2 tags.
        return element.putUint16Array(units.data(), static_cast<unsigned long>(units.size() / 2));
    }
    case EVR_SS: {
        const std::vector<Sint16> units = Units<Sint16>(bytes);
        return element.putSint16Array(units.data(), static_cast<unsigned long>(units.size()));
    }
    case EVR_UL:
    case EVR_OL: {
        const std::vector<Uint32> units = Units<Uint32>(bytes);
        return element.putUint32Array(units.data(), static_cast<unsigned long>(units.size()));
    }
    case EVR_SL: {
        const std::vector<Sint32> units = Units<Sint32>(bytes);
        return element.putSint32Array(units.data(), static_cast<unsigned long>(units.size()));
    }
    case EVR_FL:
    case EVR_OF: {
        const std::vector<Float32> units = Units<Float32>(bytes);
        return element.putFloat32Array(units.data(), static_cast<unsigned long>(units.size()));
    }
    case EVR_FD:
    case EVR_OD: {
        const std::vector<Float64> units = Units<Float64>(bytes);
        return element.putFloat64Array(units.data(), static_cast<unsigned long>(units.size()));
    }
    case EVR_OB:
    case EVR_UN:
        return element.putUint8Array(bytes.data(), count);
    case EVR_PixelData:
        // Pixel data have one kind of object for both widths, so the VR decides between bytes and
        // 16-bit words.
        if (element.getVR() == EVR_OB)
            return element.putUint8Array(bytes.data(), count);
        else {
            const std::vector<Uint16> units = Units<Uint16>(bytes);
            return element.putUint16Array(units.data(), static_cast<unsigned long>(units.size()));
        }
    default:
        // The count is passed along because the byte vector has no terminating zero.
        return element.putString(reinterpret_cast<const char*>(bytes.data()), static_cast<Uint32>(count));
    }
}

// Builds encapsulated pixel data from the fragments. The sequence owns the items inserted into it
// but belongs to the pixel data only from the last step on, so a failure before that deletes both.
DcmElement* MakeEncapsulated(DcAccNodeTag& node, E_TransferSyntax syntax) {
    auto* pixels = new DcmPixelData(DcmTag(DCM_PixelData, EVR_OB));
    auto* sequence = new DcmPixelSequence(DCM_PixelSequenceTag);
    for (Fragment& fragment : node.fragments) {
        // A fragment with a source is loaded from it; one without is written from its own bytes.
        std::vector<std::uint8_t> bytes = fragment.bytes;
        if (fragment.source != nullptr && !ReadSourceValue(*fragment.source, fragment.length, bytes)) {
            delete sequence;
            delete pixels;
            return nullptr;
        }
        auto* item = new DcmPixelItem(DcmTag(DCM_Item, EVR_OB));
        // An empty fragment still becomes an item, so an empty offset table keeps its place ahead
        // of the image data.
        if (!bytes.empty())
            item->putUint8Array(bytes.data(), static_cast<unsigned long>(bytes.size()));
        sequence->insert(item);
    }
    pixels->putOriginalRepresentation(syntax, nullptr, sequence);
    return pixels;
}

bool WriteElements(DcAccNodeTag& parent, DcmItem& item, E_TransferSyntax syntax);

// Makes the toolkit element for one node and, through WriteElements, for everything below it. The
// result belongs to the caller until an item has accepted it.
DcmElement* MakeElement(DcAccNodeTag& node, E_TransferSyntax syntax) {
    const DcmTagKey key(node.group, node.element);
    if (node.IsSequence()) {
        auto* sequence = new DcmSequenceOfItems(DcmTag(key, EVR_SQ));
        for (auto& child : node.children) {
            auto* item = new DcmItem();
            // Until the append succeeds the item has to be deleted on its own; afterwards it goes
            // with the sequence, which is why the next failure deletes the sequence alone.
            if (sequence->append(item).bad()) {
                delete item;
                delete sequence;
                return nullptr;
            }
            if (!WriteElements(*child, *item, syntax)) {
                delete sequence;
                return nullptr;
            }
        }
        return sequence;
    }
    if (node.encapsulated)
        return MakeEncapsulated(node, syntax);
    DcmElement* element = nullptr;
    // The node's VR, not the dictionary's, decides which kind of element is made, and with it the
    // branch PutBytes takes.
    if (DcmItem::newDicomElementWithVR(element, DcmTag(key, DcmVR(ToToolkitVR(node.vr)))).bad() ||
        element == nullptr)
        return nullptr;
    std::vector<std::uint8_t> bytes;
    // An empty value leaves the new element as it was made, so PutBytes gets at least one byte.
    if (!node.LoadValue(bytes) || (!bytes.empty() && PutBytes(*element, bytes).bad())) {
        delete element;
        return nullptr;
    }
    return element;
}

bool WriteElements(DcAccNodeTag& parent, DcmItem& item, E_TransferSyntax syntax) {
    for (auto& child : parent.children) {
        DcmElement* element = MakeElement(*child, syntax);
        if (element == nullptr)
            return false;
        // A tag that is already there is replaced. The item owns the element only when the insert
        // succeeds, hence the delete on failure.
        if (item.insert(element, true).bad()) {
            delete element;
            return false;
        }
    }
    return true;
}

// Takes the syntax from the Transfer Syntax UID in the tree; explicit little endian stands in when
// it is absent, cannot be loaded or is unknown to the toolkit.
E_TransferSyntax NamedSyntax(DcAccNodeTag& root) {
    DcAccNodeTag* uid = root.Find(0x0002, 0x0010);
    std::vector<std::uint8_t> bytes;
    if (uid == nullptr || !uid->LoadValue(bytes))
        return EXS_LittleEndianExplicit;
    std::string text(bytes.begin(), bytes.end());
    // UIDs are padded to an even length: "1.2.840.10008.1.2.1" has 19 characters and is stored
    // with a zero as the 20th, which would spoil the lookup.
    while (!text.empty() && (text.back() == '\0' || text.back() == ' '))
        text.pop_back();
    const E_TransferSyntax syntax = DcmXfer(text.c_str()).getXfer();
    return syntax == EXS_Unknown ? EXS_LittleEndianExplicit : syntax;
}

} // namespace

// Meta information and data set go into one flat root, which WriteTree parts again by group. The
// nodes point into the file object, so it has to outlive their use.
std::unique_ptr<DcAccNodeTag> ReadTree(DcmFileFormat& format) {
    auto root = std::make_unique<DcAccNodeTag>(DcAccNodeTag::Kind::DataSet);
    // The meta information is always in explicit VR.
    if (format.getMetaInfo() != nullptr && !AddElements(*root, *format.getMetaInfo(), 0, true))
        return nullptr;
    // Whether VRs are stated follows from the syntax the data set was read in, not from one it may
    // have been converted to.
    DcmDataset* dataSet = format.getDataset();
    if (dataSet != nullptr &&
        !AddElements(*root, *dataSet, 0, !DcmXfer(dataSet->getOriginalXfer()).isImplicitVR()))
        return nullptr;
    return root;
}

// The VRs of the item are taken as they stand, without the dictionary lookup used for implicit
// data sets.
std::unique_ptr<DcAccNodeTag> ReadItemTree(DcmItem& item) {
    auto node = std::make_unique<DcAccNodeTag>(DcAccNodeTag::Kind::Item);
    return AddElements(*node, item, 0, true) ? std::move(node) : nullptr;
}

bool WriteTree(DcAccNodeTag& root, DcmFileFormat& format, E_TransferSyntax& syntax) {
    // Settled before any element is made, because encapsulated pixel data are stored under it. The
    // caller gets the value even when the writing fails.
    syntax = NamedSyntax(root);
    for (auto& child : root.children) {
        DcmElement* element = MakeElement(*child, syntax);
        if (element == nullptr)
            return false;
        // Only the top level is split: (0002,0010) goes to the meta information and (0010,0010) to
        // the data set, while nested elements follow their sequence. On failure, elements inserted
        // earlier stay in the file object.
        DcmItem* part = child->group == 0x0002 ? static_cast<DcmItem*>(format.getMetaInfo())
                                               : static_cast<DcmItem*>(format.getDataset());
        if (part == nullptr || part->insert(element, true).bad()) {
            delete element;
            return false;
        }
    }
    return true;
}

} // namespace DicomVendor
