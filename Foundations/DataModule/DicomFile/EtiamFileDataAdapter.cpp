/*
 * Reads, edits and writes a DICOM data set held as the external library's tree of nodes. Open
 * fills the tree from a file or allocates an empty one; finds, adds and removals then work on its
 * nodes, and Close saves the tree when the mode is not reading. FirstElement and NextElement walk
 * the whole tree in depth, keeping the entered sequences and items on a stack. All of them share
 * the one Impl, so a new Open or a Close ends the walk and releases the nodes that elements handed
 * out earlier still point to.
 */
#include "DicomFile/EtiamFileDataAdapter.h"

#include <cstdio>
#include <vector>

#include "DataSet/DataAdapterFactory.h"
#include "DicomFile/DicomFileDataStream.h"
#include "Dictionary/DicomDictionary.h"
#include "Dictionary/ValueRepresentation.h"
#include "EtiamCodec/EtiamDataElement.h"
#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"
#include "FileUtils/ExternalLibrary.h"
#include "FileUtils/FileUtilsUTF8.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;

namespace {

MultiCharSetDataType DefaultCharacterSet() {
    return MultiCharSetDataType(CharSet::DefaultRepertoire);
}

// Null for a null element and for an element of another adapter's type, so callers need one check
// for both.
EtiamDataElement* AsEtiam(DicomDataElement* element) {
    return dynamic_cast<EtiamDataElement*>(element);
}

// A null answer covers three cases: no element, a foreign element, and an element without a node,
// such as the end marks of the walk.
DcAccNode NodeOf(DicomDataElement* element) {
    EtiamDataElement* etiam = AsEtiam(element);
    return etiam != nullptr ? etiam->GetNode() : nullptr;
}

// The element takes the VR the library holds for its node, when that is one the system knows.
void TakeLibraryVR(EtiamDataElement& element) {
    // Marks and the root of a failed open have no node to ask about.
    if (element.GetNode() == nullptr) {
        return;
    }
    const std::int32_t stored = FromEtiamValueRepresentation(DcmAcc32().dcAccGetValueRep(element.GetNode()));
    // A file may store an attribute as UN although the dictionary knows its type; the element then
    // keeps the VR it was made with, so the value can still be converted.
    if (stored != VR::Unknown && stored != VR::UN) {
        element.VR = stored;
    }
}

// A mark carries a kind but no node. NextElement therefore can't continue from the mark itself and
// takes the position from the parents stack.
std::unique_ptr<EtiamDataElement> MakeMark(DataElementKind::Enum kind) {
    auto mark = std::make_unique<EtiamDataElement>();
    mark->ElementKind = kind;
    return mark;
}

// An item is no dictionary attribute, so it gets the Unknown record; its kind is what tells
// FindElement and NextElement to treat its node as a container.
std::unique_ptr<EtiamDataElement> MakeItem(DcAccNode item, const MultiCharSetDataType& characterSet) {
    auto element = std::make_unique<EtiamDataElement>(DicomDictionary::Find(DicomAttributeId::Unknown), item,
                                                      characterSet);
    element->ElementKind = DataElementKind::Item;
    return element;
}

// Item number index of a sequence node; null when it has fewer items.
DcAccNode ItemOf(DcAccNode sequence, std::uint32_t index) {
    const DcmAcc32Functions& library = DcmAcc32();
    DcAccNode item = library.dcAccGetFirst(sequence);
    // Items are linked siblings, so reaching one costs index steps. With two items, index 1 takes
    // one step and answers the second; index 2 steps past the end and answers null.
    for (std::uint32_t i = 0; i < index && item != nullptr; ++i) {
        item = library.dcAccGetNext(item);
    }
    return item;
}

} // namespace

struct EtiamFileDataAdapter::Impl {
    // The library's data set (its root node), or none.
    DcAccNode dataSet = nullptr;
    // The file the data set was read from, where its encapsulated frames lie.
    std::string source;
    // Wraps the data set node. AddElement and AddPixelDataElement take it as the parent when the
    // caller gives none.
    std::unique_ptr<EtiamDataElement> root;
    // The walk's position. The adapter owns it and hands out a bare pointer, which is valid only
    // until the walk moves, restarts or is reset.
    std::unique_ptr<EtiamDataElement> current;
    // The sequences and items the walk has entered.
    std::vector<DcAccNode> parents;

    // The element of the attribute among the children of a data set or item node.
    std::unique_ptr<DicomDataElement> LookUp(const std::int32_t& id, DcAccNode node,
                                             const MultiCharSetDataType& characterSet) const;
    // For the walk there is no attribute asked for, so the element is made from the node alone;
    // pixel data also gets the source file, as in LookUp.
    std::unique_ptr<EtiamDataElement> MakeWalkElement(DcAccNode node) const;
};

std::unique_ptr<DicomDataElement>
EtiamFileDataAdapter::Impl::LookUp(const std::int32_t& id, DcAccNode node,
                                   const MultiCharSetDataType& characterSet) const {
    const DicomAttribute& record = DicomDictionary::Find(id);
    // An item index past the end arrives here as a null node, so FindElement needs no check of its
    // own.
    if (record.Id == DicomAttributeId::Unknown || node == nullptr) {
        return nullptr;
    }
    const DcmAcc32Functions& library = DcmAcc32();
    DcAccNode found = library.dcAccFindNodeWithGroupElement(node, record.Group, record.Element);
    if (found == nullptr) {
        return nullptr;
    }
    // Starts with the default repertoire; only text whose bytes depend on the character set is
    // given the caller's one below.
    auto element = std::make_unique<EtiamDataElement>(record, found, DefaultCharacterSet());
    TakeLibraryVR(*element);
    // The dictionary's VR decides here, not the one just taken from the library.
    if (VR::IsText(record.VR) || VR::IsCharSetDependent(record.VR)) {
        GiveCharacterSet(*element, characterSet);
    }
    // Encapsulated frames are read later from the file, so the element has to know which one. It
    // is the file the data set was opened from, which in writing mode can differ from the
    // adapter's own file.
    if (id == DicomAttributeId::PixelData) {
        element->SetFilePath(source);
    }
    if (element->VR == VR::SQ) {
        element->ElementKind = DataElementKind::Sequence;
        std::int32_t count = 0;
        // The count is found by visiting each item, so finding a long sequence costs a pass over
        // its items.
        for (DcAccNode item = library.dcAccGetFirst(found); item != nullptr;
             item = library.dcAccGetNext(item)) {
            ++count;
        }
        element->ItemCount = count;
    }
    return element;
}

std::unique_ptr<EtiamDataElement> EtiamFileDataAdapter::Impl::MakeWalkElement(DcAccNode node) const {
    auto element = std::make_unique<EtiamDataElement>(node);
    if (element->Id == DicomAttributeId::PixelData) {
        element->SetFilePath(source);
    }
    return element;
}

EtiamFileDataAdapter::EtiamFileDataAdapter(const std::string& fileName)
    : DicomFileDataAdapter(fileName), m_Impl(std::make_unique<Impl>()) {}

EtiamFileDataAdapter::~EtiamFileDataAdapter() {
    // Virtual dispatch no longer reaches derived classes in a destructor, and the qualified name
    // makes that plain. Nothing is saved here: a data set opened for writing is lost unless Close
    // runs first.
    EtiamFileDataAdapter::ResetInstanceState();
}

bool EtiamFileDataAdapter::Initialize() {
    // Needs no bound library, so it can be asked before any other operation.
    return CanLoadLibrary(EtiamDcmAcc32Wrapper::LibraryName);
}

void EtiamFileDataAdapter::ResetInstanceState() {
    // The elements wrapping nodes go before the data set that owns those nodes. With nothing open
    // this does no harm, so Open, Close and the destructor can all call it.
    m_Impl->current.reset();
    m_Impl->root.reset();
    m_Impl->parents.clear();
    if (m_Impl->dataSet != nullptr) {
        // A data set exists only once the library was bound.
        DcmAcc32().dcAccCloseDataSet(m_Impl->dataSet);
        m_Impl->dataSet = nullptr;
    }
    m_Impl->source.clear();
}

bool EtiamFileDataAdapter::IsDicomFile(bool allowRaw) {
    if (!EnsureDcmAcc32Loaded()) {
        return false;
    }
    // The library's own test comes first; the raw check below only runs for files it turns down.
    if (DcmAcc32().dcIsDicomFile(GetFileName().c_str()) != 0) {
        return true;
    }
    if (!allowRaw) {
        return false;
    }
    std::FILE* file = FileUtilsUTF8::OpenFile(GetFileName(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::uint8_t start[4];
    // A file shorter than four bytes fails here, and the buffer, then not fully filled, is never
    // looked at.
    const bool read = std::fread(start, 1, sizeof start, file) == sizeof start;
    std::fclose(file);
    return read && StartsLikeBareDataSet(start);
}

// ---- Finding ----

std::unique_ptr<DicomDataElement> EtiamFileDataAdapter::FindElement(const std::int32_t& id,
                                                                    DicomDataElement* parent,
                                                                    const std::uint32_t& itemIndex) {
    if (!EnsureDcmAcc32Loaded() || m_Impl->dataSet == nullptr) {
        return nullptr;
    }
    if (parent == nullptr) {
        return m_Impl->LookUp(id, m_Impl->dataSet, GetCharacterSet());
    }
    // An item's node is itself the container, so the item index is not used.
    if (parent->ElementKind == DataElementKind::Item) {
        return m_Impl->LookUp(id, NodeOf(parent), GetCharacterSet());
    }
    // Any other parent must be a sequence with a node; the index then picks the item to search.
    if (id == DicomAttributeId::Unknown || parent->Id == DicomAttributeId::Unknown || parent->VR != VR::SQ ||
        NodeOf(parent) == nullptr) {
        return nullptr;
    }
    return m_Impl->LookUp(id, ItemOf(NodeOf(parent), itemIndex), GetCharacterSet());
}

std::unique_ptr<DicomDataElement> EtiamFileDataAdapter::GetItem(DicomDataElement* sequence,
                                                                const std::uint32_t& itemIndex) {
    // The sequence's node is enough here, so unlike FindElement this does not ask whether a data
    // set is open.
    if (!EnsureDcmAcc32Loaded() || sequence == nullptr || sequence->VR != VR::SQ ||
        NodeOf(sequence) == nullptr) {
        return nullptr;
    }
    DcAccNode item = ItemOf(NodeOf(sequence), itemIndex);
    return item != nullptr ? MakeItem(item, DefaultCharacterSet()) : nullptr;
}

bool EtiamFileDataAdapter::HasElement(const std::int32_t& id, DicomDataElement* parent) {
    if (!EnsureDcmAcc32Loaded() || m_Impl->dataSet == nullptr) {
        return false;
    }
    const DicomAttribute& record = DicomDictionary::Find(id);
    // Searches the children of the parent's own node, with no item index: to look inside a
    // sequence, pass the item.
    DcAccNode node = parent != nullptr ? NodeOf(parent) : m_Impl->dataSet;
    return record.Id != DicomAttributeId::Unknown && node != nullptr &&
           DcmAcc32().dcAccFindNodeWithGroupElement(node, record.Group, record.Element) != nullptr;
}

// ---- Opening and closing ----

bool EtiamFileDataAdapter::Open(const std::int32_t& mode, const std::string& fileName) {
    // Drops the data set of an earlier Open first, without saving it, whatever the mode was.
    ResetInstanceState();
    SetOpenMode(mode);
    if (!EnsureDcmAcc32Loaded()) {
        return false;
    }
    const DcmAcc32Functions& library = DcmAcc32();
    if (mode == OpenForReading) {
        // Raw data sets are accepted for reading, while a starting file for writing must pass the
        // library's own test. The fileName argument is not used when reading.
        const bool dicom = IsDicomFile(true);
        if (dicom) {
            m_Impl->dataSet = library.dcAccOpenDataSetFile(GetFileName().c_str(), DCMACC32_OPEN_DEFERRED);
            m_Impl->source = GetFileName();
        }
        // The library tells no more than that it read no data set.
        if (m_Impl->dataSet == nullptr) {
            GetError().Set(FileUnreadable, 0,
                           DescribeUnreadableFile(GetFileName(),
                                                  dicom ? "the DICOM access library reads no data set from it"
                                                        : "it is no DICOM file"));
        }
    } else if (!fileName.empty()) {
        // The given file is only a starting point: its contents are loaded, but Close saves to the
        // adapter's own file. If the test or the load fails, Open answers false.
        if (library.dcIsDicomFile(fileName.c_str()) != 0) {
            m_Impl->dataSet = library.dcAccOpenDataSetFile(fileName.c_str(), DCMACC32_OPEN_DEFERRED);
            m_Impl->source = fileName;
        }
    } else {
        // No starting file: the writer begins with an empty data set.
        m_Impl->dataSet = library.dcAccAllocateDataSetNode();
    }
    // Made even when nothing opened: every later find then answers none.
    m_Impl->root = std::make_unique<EtiamDataElement>(DicomDictionary::Find(DicomAttributeId::Unknown),
                                                      m_Impl->dataSet, DefaultCharacterSet());
    return m_Impl->dataSet != nullptr;
}

bool EtiamFileDataAdapter::Close(const TransferSyntax::Enum*) {
    // Reading has nothing to save, so closing succeeds even when the open failed.
    if (GetOpenMode() == OpenForReading) {
        ResetInstanceState();
        return true;
    }
    // A save that fails is reported: the file the caller asked for is not there.
    const bool saved =
        m_Impl->dataSet != nullptr && m_Impl->root != nullptr && EnsureDcmAcc32Loaded() &&
        DcmAcc32().dcAccSaveDataSetAs(m_Impl->dataSet, GetFileName().c_str(), DCMACC32_SAVE_PART10) == 1;
    // The tree is released whether or not the save worked, so a failed save can't be tried again,
    // and a second Close in writing mode answers false.
    ResetInstanceState();
    return saved;
}

// ---- Removing and adding ----

bool EtiamFileDataAdapter::RemoveElement(const std::int32_t& id) {
    const DicomAttribute& record = DicomDictionary::Find(id);
    return record.Id != DicomAttributeId::Unknown && RemoveTag(record.Tag());
}

bool EtiamFileDataAdapter::RemoveTag(const std::uint32_t& tag) {
    // Only the top level is searched; elements inside sequence items are not reached. The tag
    // splits into group and element: 0x7FE00010 gives group 0x7FE0 and element 0x0010.
    if (!EnsureDcmAcc32Loaded() || m_Impl->dataSet == nullptr) {
        return false;
    }
    const DcmAcc32Functions& library = DcmAcc32();
    DcAccNode node = library.dcAccFindNodeWithGroupElement(
        m_Impl->dataSet, static_cast<std::uint16_t>(tag >> 16), static_cast<std::uint16_t>(tag & 0xFFFFu));
    return node != nullptr && library.dcAccRemoveNode(m_Impl->dataSet, node) == 1;
}

std::unique_ptr<DicomDataElement> EtiamFileDataAdapter::AddPixelDataElement(const std::int32_t& id,
                                                                            DicomDataElement* parent,
                                                                            const std::uint32_t& frameCount) {
    if (!EnsureDcmAcc32Loaded() || id != DicomAttributeId::PixelData) {
        return nullptr;
    }
    DcAccNode parentNode = NodeOf(parent != nullptr ? parent : m_Impl->root.get());
    if (parentNode == nullptr) {
        return nullptr;
    }
    const DicomAttribute& record = DicomDictionary::Find(id);
    const DcmAcc32Functions& library = DcmAcc32();
    DcAccNode node = library.dcAccFindNodeWithGroupElement(parentNode, record.Group, record.Element);
    // An existing pixel data node is reused as it is, and the frame count then has no effect.
    if (node == nullptr) {
        node = library.dcAccInsertEncodedPixelDataNode(parentNode, frameCount);
    }
    if (node == nullptr) {
        return nullptr;
    }
    auto element = std::make_unique<EtiamDataElement>(record, node, DefaultCharacterSet());
    TakeLibraryVR(*element);
    return element;
}

std::unique_ptr<DicomDataElement> EtiamFileDataAdapter::AddElement(const std::int32_t& id,
                                                                   DicomDataElement* parent, bool asElement,
                                                                   const std::int32_t& valueRepresentation) {
    // Adds or reuses the element, then answers one of two things. A plain attribute, or a sequence
    // with asElement set, gives the element itself. A sequence without asElement gets a new empty
    // item at its end and that item is returned, so calling twice on the same sequence makes two
    // items.
    const DicomAttribute& record = DicomDictionary::Find(id);
    if (!EnsureDcmAcc32Loaded() || record.Id == DicomAttributeId::Unknown) {
        return nullptr;
    }
    DcAccNode parentNode = NodeOf(parent != nullptr ? parent : m_Impl->root.get());
    if (parentNode == nullptr) {
        return nullptr;
    }
    const DcmAcc32Functions& library = DcmAcc32();
    DcAccNode node = library.dcAccFindNodeWithGroupElement(parentNode, record.Group, record.Element);
    if (node == nullptr) {
        node = library.dcAccInsertNodeWithGroupElement(parentNode, record.Group, record.Element, 0, 0);
        if (node == nullptr) {
            return nullptr;
        }
        // Only a new node takes the dictionary's VR; one already there keeps its own unless the
        // caller names another below.
        library.dcAccSetValueRep(node, ToEtiamValueRepresentation(record.VR));
    }
    if (valueRepresentation != 0) {
        library.dcAccSetValueRep(node, ToEtiamValueRepresentation(valueRepresentation));
    }
    if (record.VR != VR::SQ || asElement) {
        auto element = std::make_unique<EtiamDataElement>(record, node, GetCharacterSet());
        TakeLibraryVR(*element);
        return element;
    }
    DcAccNode item = library.dcAccAllocateDataSetNode();
    if (item == nullptr) {
        return nullptr;
    }
    if (library.dcAccSeqAddTail(node, item) != 1) {
        // Until it is appended the item belongs to no tree, so it has to be released here.
        library.dcAccCloseDataSet(item);
        return nullptr;
    }
    // Kind 0: a parent for AddElement and HasElement, not for FindElement.
    return std::make_unique<EtiamDataElement>(DicomDictionary::Find(DicomAttributeId::Unknown), item,
                                              GetCharacterSet());
}

// ---- The walk ----

DicomDataElement* EtiamFileDataAdapter::FirstElement() {
    if (!EnsureDcmAcc32Loaded() || m_Impl->dataSet == nullptr || m_Impl->root == nullptr) {
        return nullptr;
    }
    // Restarts the walk from the top, even from the middle of a nested item.
    m_Impl->current.reset();
    m_Impl->parents.clear();
    DcAccNode first = DcmAcc32().dcAccGetFirst(m_Impl->dataSet);
    if (first != nullptr) {
        m_Impl->current = m_Impl->MakeWalkElement(first);
    }
    return m_Impl->current.get();
}

DicomDataElement* EtiamFileDataAdapter::NextElement() {
    if (!EnsureDcmAcc32Loaded() || m_Impl->dataSet == nullptr || m_Impl->current == nullptr) {
        return nullptr;
    }
    const DcmAcc32Functions& library = DcmAcc32();
    std::vector<DcAccNode>& parents = m_Impl->parents;
    // After an element or a sequence's end: the next sibling, or the end of the item around.
    auto afterElement = [&](DcAccNode node) -> std::unique_ptr<EtiamDataElement> {
        if (DcAccNode next = library.dcAccGetNext(node)) {
            return m_Impl->MakeWalkElement(next);
        }
        // With no siblings left, an empty stack means the top level is done and the walk ends;
        // otherwise the enclosing item ends.
        return parents.empty() ? nullptr : MakeMark(DataElementKind::ItemEnd);
    };
    std::unique_ptr<EtiamDataElement> next;
    EtiamDataElement& current = *m_Impl->current;
    switch (current.ElementKind) {
    case DataElementKind::Element:
        next = afterElement(current.GetNode());
        break;
    case DataElementKind::Sequence: {
        // Pushed even when the sequence is empty, because the SequenceEnd that follows pops it
        // again. The item case keeps the same balance.
        parents.push_back(current.GetNode());
        DcAccNode item = library.dcAccGetFirst(current.GetNode());
        next =
            item != nullptr ? MakeItem(item, DefaultCharacterSet()) : MakeMark(DataElementKind::SequenceEnd);
        break;
    }
    case DataElementKind::Item: {
        parents.push_back(current.GetNode());
        DcAccNode first = library.dcAccGetFirst(current.GetNode());
        next = first != nullptr ? m_Impl->MakeWalkElement(first) : MakeMark(DataElementKind::ItemEnd);
        break;
    }
    case DataElementKind::SequenceEnd: {
        if (parents.empty()) {
            break;
        }
        DcAccNode sequence = parents.back();
        parents.pop_back();
        // The sequence's own node gives the next sibling, since the end mark has none.
        next = afterElement(sequence);
        break;
    }
    case DataElementKind::ItemEnd: {
        if (parents.empty()) {
            break;
        }
        DcAccNode item = parents.back();
        parents.pop_back();
        DcAccNode following = library.dcAccGetNext(item);
        next = following != nullptr ? MakeItem(following, DefaultCharacterSet())
                                    : MakeMark(DataElementKind::SequenceEnd);
        break;
    }
    }
    // The new element is complete before the old one is destroyed here, because the cases above
    // still read the old one through the reference. At the end this stores null, and further calls
    // answer null until FirstElement.
    m_Impl->current = std::move(next);
    return m_Impl->current.get();
}

bool EtiamFileDataAdapter::IsEncapsulated(DicomDataElement* element) {
    // An element the library doesn't hold, or any attribute but Pixel Data, counts as not
    // encapsulated.
    return EnsureDcmAcc32Loaded() && element != nullptr && element->Id == DicomAttributeId::PixelData &&
           NodeOf(element) != nullptr && DcmAcc32().dcAccIsEncodedPixelData(NodeOf(element)) == 1;
}

// ---- Registration ----

bool RegisterEtiamFileDataAdapter() {
    // The maker only constructs the adapter with its path; no file is opened until Open.
    return DataAdapterFactory::RegisterPathMaker(DataAdapterType::EtiamFile,
                                                 [](const std::string& path) -> std::unique_ptr<DataAdapter> {
                                                     return std::make_unique<EtiamFileDataAdapter>(path);
                                                 });
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
