#include "DicomFile/VantelFileDataAdapter.h"

#include <climits>
#include <deque>
#include <new>
#include <utility>
#include <vector>

#include "DataSet/DataAdapterFactory.h"
#include "DataTypes/NumberDataType.h"
#include "DicomCodec/DicomDataSetFrameContainerElement.h"
#include "DicomCodec/VantelDataElement.h"
#include "DicomFile/DicomDataSet.h"
#include "DicomFile/DicomDataSetFillCallback.h"
#include "DicomFile/DicomDataSetSequenceElement.h"
#include "DicomFile/DicomFileDataStream.h"
#include "DicomFile/StoredFrameSource.h"
#include "Dictionary/DicomDictionary.h"
#include "Dictionary/ValueRepresentation.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;

namespace {

constexpr std::uint16_t MetaGroup = 0x0002;

MultiCharSetDataType DefaultCharacterSet() {
    return MultiCharSetDataType(CharSet::DefaultRepertoire);
}

void SetKind(VantelDataElement& handle, DataElementKind::Enum kind) {
    handle.ElementKind = kind;
    handle.Kind = kind;
}

// A handle is addressed by its dictionary entry, but its value is decoded as the file stores it:
// a signed value of an attribute the dictionary gives as US or SS, and the words of pixel data,
// read right only with the VR the file gave.
void TakeStoredVR(VantelDataElement& handle, const DicomDataSetElement& element) {
    if (VR::IsKnown(element.VR) && element.VR != VR::UN) {
        handle.VR = element.VR;
    }
}

// A mark of the walk: no attribute, no binding.
std::unique_ptr<VantelDataElement> MakeMark(DataElementKind::Enum kind) {
    auto mark = std::make_unique<VantelDataElement>();
    SetKind(*mark, kind);
    return mark;
}

VantelDataElement* AsVantel(DicomDataElement* element) {
    return dynamic_cast<VantelDataElement*>(element);
}

DicomDataSetSequenceElement* AsSequence(DicomDataSetElement* element) {
    return dynamic_cast<DicomDataSetSequenceElement*>(element);
}

// The syntax the data set is written in: encapsulated syntaxes (deflated among them, written plain)
// are explicit VR little endian like every syntax that is neither implicit nor big endian.
int SyntaxMode(TransferSyntax::Enum syntax) {
    if (TransferSyntax::IsEncapsulated(syntax)) {
        return DicomDataStream::ExplicitLittleEndian;
    }
    if (syntax == TransferSyntax::ImplicitVRLittleEndian) {
        return DicomDataStream::ImplicitLittleEndian;
    }
    if (syntax == TransferSyntax::ExplicitVRBigEndian) {
        return DicomDataStream::ExplicitBigEndian;
    }
    return DicomDataStream::ExplicitLittleEndian;
}

TransferSyntax::Enum NativeSyntaxOf(int mode) {
    switch (mode) {
    case DicomDataStream::ImplicitLittleEndian:
        return TransferSyntax::ImplicitVRLittleEndian;
    case DicomDataStream::ExplicitBigEndian:
        return TransferSyntax::ExplicitVRBigEndian;
    default:
        return TransferSyntax::ExplicitVRLittleEndian;
    }
}

bool IsNativeSyntax(TransferSyntax::Enum syntax) {
    return syntax == TransferSyntax::ImplicitVRLittleEndian ||
           syntax == TransferSyntax::ExplicitVRLittleEndian ||
           syntax == TransferSyntax::DeflatedExplicitVRLittleEndian ||
           syntax == TransferSyntax::ExplicitVRBigEndian;
}

// A Transfer Syntax UID that names a native syntax must name the one the data set is written in,
// or no reader could make sense of the file (a data set labelled deflated but written plain).
bool LabelWrittenSyntax(DicomDataSet& dataSet, int mode) {
    if (dataSet.Find(DicomAttributeId::TransferSyntaxUID) == nullptr) {
        return true;
    }
    const TransferSyntax::Enum labelled =
        TransferSyntax::FromCode(dataSet.GetText(DicomAttributeId::TransferSyntaxUID));
    const TransferSyntax::Enum written = NativeSyntaxOf(mode);
    if (!IsNativeSyntax(labelled) || labelled == written) {
        return true;
    }
    return dataSet.Set(DicomAttributeId::TransferSyntaxUID,
                       CodedStringDataType<TransferSyntax::Enum>(written));
}

// Encapsulated pixel data kept by position, read from the source as frames of an element that
// writes them back one fragment each (the basic offset table is written empty).
std::unique_ptr<DicomDataSetElement> LoadFragments(const DicomDataSetElement& element,
                                                   DicomFileDataStream& source) {
    if (!source.SeekTo(element.ValuePosition)) {
        return nullptr;
    }
    IDataStream* stream = source.GetStream();
    std::unique_ptr<DicomItemReader> items = stream ? OpenPixelItemReader(*stream) : nullptr;
    if (!items) {
        return nullptr;
    }
    std::vector<std::pair<std::int64_t, std::uint32_t>> fragments;
    for (bool offsetTable = true;; offsetTable = false) {
        std::int64_t offset = 0;
        std::uint32_t length = 0;
        const int status = items->ReadItem(offset, length);
        if (status == DicomItemReader::EndOfData) {
            break;
        }
        if (status != DicomItemReader::ItemRead) {
            return nullptr;
        }
        if (!offsetTable) {
            fragments.emplace_back(offset, length);
        }
    }
    auto loaded =
        std::make_unique<DicomDataSetFrameContainerElement>(DicomDictionary::FindByTag(element.Tag()));
    loaded->VR = element.VR;
    loaded->Fragment = true;
    loaded->Length = DicomDataSetElement::UndefinedLength;
    FrameContainerDataType* frames = loaded->GetFrameContainer();
    for (std::uint32_t number = 0; number < fragments.size(); ++number) {
        const auto [offset, length] = fragments[number];
        FrameContainerDataType::Frame* frame = frames->AddFrame(number);
        if (frame == nullptr) {
            return nullptr;
        }
        if (length == 0) {
            continue;
        }
        if (length > std::uint32_t(INT32_MAX)) {
            return nullptr;
        }
        std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[length]);
        std::int64_t count = length;
        if (!bytes || !source.SeekTo(offset) || !source.RawRead(bytes.get(), count) ||
            !frame->SetPlane(bytes.get(), static_cast<std::int32_t>(length), 0, true)) {
            return nullptr;
        }
        bytes.release();
    }
    return loaded;
}

// Values that the source's reading left in the file (pixel and overlay data), loaded so that the
// data set can be written once the source is closed; inside items too.
bool LoadDeferredValues(DicomDataSet& dataSet, DicomFileDataStream& source) {
    std::vector<std::uint32_t> encapsulated;
    for (DicomDataSetElement* element = dataSet.First(); element != nullptr; element = dataSet.Next()) {
        if (DicomDataSetSequenceElement* sequence = AsSequence(element)) {
            for (const auto& item : sequence->GetItems()) {
                if (!LoadDeferredValues(*item, source)) {
                    return false;
                }
            }
            continue;
        }
        if (element->Kind != 0 || element->ValuePosition < 0 || element->GetFrameContainer() != nullptr) {
            continue;
        }
        if (element->IsUndefinedLength()) {
            encapsulated.push_back(element->Tag());
            continue;
        }
        if (element->Length == 0 || element->Value().Size() >= element->Length) {
            continue;
        }
        std::uint8_t* buffer = element->GetBuffer(element->Length);
        if (buffer == nullptr || !source.SeekTo(element->ValuePosition) ||
            !source.ReadBlock(buffer, element->Length, VR::UnitSize(VR::ToFileCode(element->VR)))) {
            return false;
        }
    }
    for (const std::uint32_t tag : encapsulated) {
        std::unique_ptr<DicomDataSetElement> loaded = LoadFragments(*dataSet.Find(tag), source);
        if (!loaded || !dataSet.Remove(tag) || !dataSet.Insert(loaded)) {
            return false;
        }
    }
    return true;
}

} // namespace

struct VantelFileDataAdapter::Impl {
    // The file's content (the root data set); null while nothing is open.
    std::unique_ptr<DicomDataSet> dataSet;
    // The root at the bottom, above it the items the walk has entered.
    std::deque<DicomDataSet*> walk;
    std::unique_ptr<VantelDataElement> walkElement;
    // The stream the data set was read from; it stays open while frames may be read from it.
    std::unique_ptr<DicomFileDataStream> fileStream;
    // The file stream below it, which reads the file for it.
    FileInputDataStream* file = nullptr;
};

VantelFileDataAdapter::VantelFileDataAdapter(const std::string& fileName)
    : DicomFileDataAdapter(fileName), m_Impl(std::make_unique<Impl>()) {}

VantelFileDataAdapter::~VantelFileDataAdapter() {
    VantelFileDataAdapter::ResetInstanceState();
}

void VantelFileDataAdapter::ResetInstanceState() {
    m_Impl->dataSet.reset();
    m_Impl->walkElement.reset();
    m_Impl->walk.clear();
    m_Impl->fileStream.reset();
    m_Impl->file = nullptr;
}

FileInputDataStream::Fault VantelFileDataAdapter::GetFileFault() const {
    return m_Impl->file != nullptr ? m_Impl->file->GetFault() : FileInputDataStream::Fault::None;
}

bool VantelFileDataAdapter::IsDicomFile(bool allowRaw) {
    return DicomCodecModule::IsDicomFile(GetFileName(), allowRaw);
}

// ---- Handles ----

namespace {

// The handle of an attribute of a data set, for the caller; texts decode in the character set given.
std::unique_ptr<DicomDataElement> MakeHandle(DicomDataSet* dataSet, const std::int32_t& id,
                                             const MultiCharSetDataType& characterSet,
                                             DicomFileDataStream* fileStream) {
    const DicomAttribute& entry = DicomDictionary::Find(id);
    if (entry.Id == DicomAttributeId::Unknown || dataSet == nullptr) {
        return nullptr;
    }
    DicomDataSetElement* element = dataSet->Find(entry.Tag());
    if (element == nullptr) {
        return nullptr;
    }
    auto handle = std::make_unique<VantelDataElement>(
        entry, element, VR::IsText(entry.VR) ? characterSet : DefaultCharacterSet());
    TakeStoredVR(*handle, *element);
    // A found element tells its length as the walk's do (the whole value of a private TIFF frame).
    handle->ValueLength = element->Length;
    if (id == DicomAttributeId::PixelData && fileStream != nullptr) {
        handle->SetInputStream(fileStream->GetStream(), OpenPixelItemReader,
                               fileStream->GetSyntax() == DicomDataStream::ExplicitBigEndian);
    }
    if (entry.VR == VR::SQ && element->Kind == DataElementKind::Sequence) {
        SetKind(*handle, DataElementKind::Sequence);
        const DicomDataSetSequenceElement* sequence = AsSequence(element);
        handle->ItemCount = sequence ? static_cast<std::int32_t>(sequence->GetItemCount()) : 0;
    }
    return handle;
}

// The item data set a handle stands for: an item handle, or the item an add appended.
DicomDataSet* BoundItem(DicomDataElement* handle) {
    VantelDataElement* vantel = AsVantel(handle);
    return vantel ? vantel->GetItem() : nullptr;
}

// Item number index of a sequence handle; null for any other handle.
DicomDataSet* SequenceItem(DicomDataElement* handle, const std::uint32_t& index) {
    VantelDataElement* vantel = AsVantel(handle);
    if (vantel == nullptr || vantel->VR != VR::SQ || vantel->ElementKind != DataElementKind::Sequence) {
        return nullptr;
    }
    DicomDataSetSequenceElement* sequence = AsSequence(vantel->GetElement());
    // Items by position, not by the sequence's cursor, which a walk in progress relies on.
    if (sequence == nullptr || index >= sequence->GetItemCount()) {
        return nullptr;
    }
    return sequence->GetItems()[index].get();
}

} // namespace

std::unique_ptr<DicomDataElement> VantelFileDataAdapter::FindElement(const std::int32_t& id,
                                                                     DicomDataElement* parent,
                                                                     const std::uint32_t& itemIndex) {
    DicomDataSet* root = m_Impl->dataSet.get();
    if (root == nullptr) {
        return nullptr;
    }
    DicomDataSet* target = root;
    if (parent != nullptr) {
        if (parent->ElementKind == DataElementKind::Item) {
            target = BoundItem(parent);
        } else if (id != DicomAttributeId::Unknown && parent->Id != DicomAttributeId::Unknown) {
            target = SequenceItem(parent, itemIndex);
        } else {
            target = nullptr;
        }
    }
    return MakeHandle(target, id, GetCharacterSet(), m_Impl->fileStream.get());
}

std::unique_ptr<DicomDataElement> VantelFileDataAdapter::GetItem(DicomDataElement* sequence,
                                                                 const std::uint32_t& itemIndex) {
    if (m_Impl->dataSet == nullptr) {
        return nullptr;
    }
    DicomDataSet* item = SequenceItem(sequence, itemIndex);
    if (item == nullptr) {
        return nullptr;
    }
    auto handle = std::make_unique<VantelDataElement>();
    handle->AttachItem(item);
    SetKind(*handle, DataElementKind::Item);
    return handle;
}

bool VantelFileDataAdapter::HasElement(const std::int32_t& id, DicomDataElement* parent) {
    DicomDataSet* target = parent == nullptr ? m_Impl->dataSet.get() : BoundItem(parent);
    if (m_Impl->dataSet == nullptr || target == nullptr) {
        return false;
    }
    const DicomAttribute& entry = DicomDictionary::Find(id);
    return entry.Id != DicomAttributeId::Unknown && target->Find(entry.Tag()) != nullptr;
}

// ---- Opening and closing ----

bool VantelFileDataAdapter::Open(const std::int32_t& mode, const std::string& fileName) {
    ResetInstanceState();
    SetOpenMode(mode);
    const bool reading = mode == OpenForReading;
    if (!reading && fileName.empty()) {
        m_Impl->dataSet = std::make_unique<DicomDataSet>();
        return true;
    }
    const std::string& path = reading ? GetFileName() : fileName;
    const auto unreadable = [this, &path](const std::string& reason) {
        GetError().Set(FileUnreadable, 0, DescribeUnreadableFile(path, reason));
        return false;
    };
    // The file is opened once, and looked at through the stream that reads it.
    m_Impl->fileStream = std::make_unique<DicomFileDataStream>(path, true);
    IDataStream* stream = m_Impl->fileStream->GetStream();
    m_Impl->file = dynamic_cast<FileInputDataStream*>(stream);
    const FileHeadCache::Identity* required = reading ? GetRequiredFile() : nullptr;
    if (m_Impl->file != nullptr && required != nullptr)
        m_Impl->file->Require(*required);
    if (!m_Impl->fileStream->Open() || stream == nullptr || !DicomCodecModule::StartsAsDicom(*stream, true)) {
        // The file the read is held to, gone or another one in its place, is told as such.
        const bool changed = TellFileFault();
        m_Impl->fileStream.reset();
        m_Impl->file = nullptr;
        return changed ? false : unreadable("it is no DICOM file");
    }
    if (reading && m_Impl->file != nullptr)
        SetFileIdentity(m_Impl->file->GetIdentity());
    m_Impl->dataSet = std::make_unique<DicomDataSet>();
    DicomDataSetFillCallback fill(m_Impl->dataSet.get());
    const bool read = m_Impl->fileStream->Read(fill, DicomDataStream::ImplicitLittleEndian);
    // Whatever follows the start of the pixel data may be damaged or cut off: the header is still
    // worth reading, and the frames the file holds whole still read (one it ends inside is refused
    // when read). A file to be rewritten must be whole.
    if (read || (reading && m_Impl->dataSet->Find(DicomAttributeId::PixelData) != nullptr)) {
        return true;
    }
    if (TellFileFault())
        return false;
    const std::string& fault = m_Impl->fileStream->GetError();
    return unreadable(fault.empty() ? std::string("its data set does not read") : fault);
}

std::unique_ptr<StoredFrameSource> VantelFileDataAdapter::OpenStoredFrames() {
    DicomFileDataStream* source = m_Impl->fileStream.get();
    DicomDataSetElement* element =
        m_Impl->dataSet ? m_Impl->dataSet->Find(DicomDictionary::Find(DicomAttributeId::PixelData).Tag())
                        : nullptr;
    if (GetOpenMode() != OpenForReading || source == nullptr || source->IsInflated() || element == nullptr ||
        element->Kind != 0 || element->ValuePosition < 0 || element->GetFrameContainer() != nullptr) {
        return nullptr;
    }
    std::unique_ptr<StoredFrameSource> frames;
    if (!element->IsUndefinedLength()) {
        const bool bigEndian = source->GetSyntax() == DicomDataStream::ExplicitBigEndian;
        const bool words =
            (VR::IsKnown(element->VR) && element->VR != VR::UN ? element->VR : VR::OW) == VR::OW;
        frames = std::make_unique<StoredFrameSource>(
            GetFileName(), StoredFrameSource::Place{element->ValuePosition, std::int64_t(element->Length)},
            bigEndian && words);
    } else {
        // Item 0 is the basic offset table, item k + 1 holds frame k. The walk stops where the items
        // do: frames past a damaged item are not there.
        IDataStream* stream = source->GetStream();
        std::unique_ptr<DicomItemReader> items = stream != nullptr && source->SeekTo(element->ValuePosition)
                                                     ? OpenPixelItemReader(*stream)
                                                     : nullptr;
        if (!items) {
            return nullptr;
        }
        std::vector<StoredFrameSource::Place> fragments;
        for (bool offsetTable = true;; offsetTable = false) {
            std::int64_t offset = 0;
            std::uint32_t length = 0;
            if (items->ReadItem(offset, length) != DicomItemReader::ItemRead) {
                break;
            }
            if (!offsetTable) {
                fragments.push_back({offset, std::int64_t(length)});
            }
        }
        frames = std::make_unique<StoredFrameSource>(GetFileName(), std::move(fragments));
    }
    // Its frames are read from the file the data set came from, or from none.
    if (m_Impl->file != nullptr)
        frames->Require(m_Impl->file->GetIdentity());
    return frames->Open() ? std::move(frames) : nullptr;
}

bool VantelFileDataAdapter::Close(const TransferSyntax::Enum* transferSyntax) {
    if (GetOpenMode() == OpenForReading) {
        ResetInstanceState();
        return true;
    }
    DicomDataSet* dataSet = m_Impl->dataSet.get();
    bool written = dataSet != nullptr;
    const int mode = SyntaxMode(transferSyntax ? *transferSyntax : TransferSyntax::Unknown);
    if (written && m_Impl->fileStream) {
        written = LoadDeferredValues(*dataSet, *m_Impl->fileStream);
    }
    written = written && LabelWrittenSyntax(*dataSet, mode);
    if (written) {
        const std::uint64_t metaLength = dataSet->GetGroupLength(false, MetaGroup);
        written = metaLength <= UINT32_MAX &&
                  dataSet->Set(DicomAttributeId::GroupLength_0002,
                               NumberDataType<unsigned int>(static_cast<unsigned int>(metaLength)));
    }
    m_Impl->fileStream.reset();
    if (written) {
        DicomFileDataStream file(GetFileName(), false);
        written = file.Open();
        written = written && file.Write(*dataSet, mode);
        // Closing puts the file in place only when everything was written.
        written = file.Close() && written;
    }
    ResetInstanceState();
    return written;
}

// ---- Removing and adding ----

bool VantelFileDataAdapter::RemoveElement(const std::int32_t& id) {
    const DicomAttribute& entry = DicomDictionary::Find(id);
    return m_Impl->dataSet != nullptr && entry.Id != DicomAttributeId::Unknown &&
           m_Impl->dataSet->Remove(entry.Tag());
}

bool VantelFileDataAdapter::RemoveTag(const std::uint32_t& tag) {
    return m_Impl->dataSet != nullptr && m_Impl->dataSet->Remove(tag);
}

std::unique_ptr<DicomDataElement> VantelFileDataAdapter::AddPixelDataElement(const std::int32_t& id,
                                                                             DicomDataElement* parent,
                                                                             const std::uint32_t&) {
    return AddElement(id, parent, false, 0);
}

std::unique_ptr<DicomDataElement> VantelFileDataAdapter::AddElement(const std::int32_t& id,
                                                                    DicomDataElement* parent, bool asElement,
                                                                    const std::int32_t& valueRepresentation) {
    const DicomAttribute& entry = DicomDictionary::Find(id);
    if (entry.Id == DicomAttributeId::Unknown || m_Impl->dataSet == nullptr) {
        return nullptr;
    }
    DicomDataSet* target = parent == nullptr ? m_Impl->dataSet.get() : BoundItem(parent);
    if (target == nullptr) {
        return nullptr;
    }
    DicomDataSetElement* element = target->Find(entry.Tag());
    if (element == nullptr) {
        std::unique_ptr<DicomDataSetElement> made;
        if (entry.VR == VR::SQ) {
            made = std::make_unique<DicomDataSetSequenceElement>(entry);
        } else if (id == DicomAttributeId::PixelData) {
            made = std::make_unique<DicomDataSetFrameContainerElement>(entry);
        } else {
            made = std::make_unique<DicomDataSetElement>(entry);
        }
        element = made.get();
        if (!target->Insert(made)) {
            return nullptr;
        }
    }
    if (valueRepresentation != 0) {
        element->VR = valueRepresentation;
    }
    if (entry.VR == VR::SQ && !asElement) {
        DicomDataSetSequenceElement* sequence = AsSequence(element);
        DicomDataSet* item = sequence ? sequence->AddItem() : nullptr;
        if (item == nullptr) {
            return nullptr;
        }
        // Kind 0: a parent for AddElement and HasElement, not for FindElement.
        auto handle = std::make_unique<VantelDataElement>();
        GiveCharacterSet(*handle, GetCharacterSet());
        handle->AttachItem(item);
        return handle;
    }
    auto handle = std::make_unique<VantelDataElement>(entry, element, GetCharacterSet());
    TakeStoredVR(*handle, *element);
    return handle;
}

// ---- The walk ----

namespace {

std::unique_ptr<VantelDataElement> MakeWalkHandle(DicomDataSetElement* element) {
    auto handle = std::make_unique<VantelDataElement>(element, DefaultCharacterSet());
    SetKind(*handle, element->Kind == DataElementKind::Sequence ? DataElementKind::Sequence
                                                                : DataElementKind::Element);
    return handle;
}

// The start of the item the walk enters, or the end of the sequence when there is none.
std::unique_ptr<VantelDataElement> EnterItem(std::deque<DicomDataSet*>& walk, DicomDataSet* item) {
    if (item == nullptr) {
        return MakeMark(DataElementKind::SequenceEnd);
    }
    walk.push_back(item);
    return MakeMark(DataElementKind::Item);
}

} // namespace

DicomDataElement* VantelFileDataAdapter::FirstElement() {
    if (m_Impl->dataSet == nullptr) {
        return nullptr;
    }
    m_Impl->walk.clear();
    DicomDataSetElement* first = m_Impl->dataSet->First();
    if (first == nullptr) {
        m_Impl->walkElement.reset();
        return nullptr;
    }
    m_Impl->walk.push_back(m_Impl->dataSet.get());
    m_Impl->walkElement = MakeWalkHandle(first);
    return m_Impl->walkElement.get();
}

DicomDataElement* VantelFileDataAdapter::NextElement() {
    if (m_Impl->dataSet == nullptr || m_Impl->walkElement == nullptr) {
        return nullptr;
    }
    std::deque<DicomDataSet*>& walk = m_Impl->walk;
    std::unique_ptr<VantelDataElement> next;
    switch (m_Impl->walkElement->ElementKind) {
    case DataElementKind::Element:
    case DataElementKind::SequenceEnd:
        if (walk.empty()) {
            break;
        }
        if (DicomDataSetElement* element = walk.back()->Next()) {
            next = MakeWalkHandle(element);
        } else if (walk.size() > 1) {
            next = MakeMark(DataElementKind::ItemEnd);
        }
        break;
    case DataElementKind::Sequence: {
        DicomDataSetSequenceElement* sequence = walk.empty() ? nullptr : AsSequence(walk.back()->Current());
        next = EnterItem(walk, sequence ? sequence->FirstItem() : nullptr);
        break;
    }
    case DataElementKind::Item:
        if (walk.size() < 2) {
            break;
        }
        if (DicomDataSetElement* element = walk.back()->First()) {
            next = MakeWalkHandle(element);
        } else {
            next = MakeMark(DataElementKind::ItemEnd);
        }
        break;
    case DataElementKind::ItemEnd: {
        if (walk.size() < 2) {
            break;
        }
        walk.pop_back();
        DicomDataSetSequenceElement* sequence = AsSequence(walk.back()->Current());
        next = EnterItem(walk, sequence ? sequence->NextItem() : nullptr);
        break;
    }
    }
    m_Impl->walkElement = std::move(next);
    return m_Impl->walkElement.get();
}

bool VantelFileDataAdapter::IsEncapsulated(DicomDataElement* element) {
    VantelDataElement* vantel = AsVantel(element);
    return vantel != nullptr && vantel->Id == DicomAttributeId::PixelData &&
           vantel->GetElement() != nullptr && vantel->GetElement()->IsUndefinedLength();
}

// ---- Registration ----

bool RegisterVantelFileDataAdapter() {
    return DataAdapterFactory::RegisterPathMaker(DataAdapterType::VantelFile,
                                                 [](const std::string& path) -> std::unique_ptr<DataAdapter> {
                                                     return std::make_unique<VantelFileDataAdapter>(path);
                                                 });
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
