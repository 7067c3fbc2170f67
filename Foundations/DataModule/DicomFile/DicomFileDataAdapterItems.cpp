// The items of the file adapter's sequences: coded entries, anatomic elements with their modifiers,
// references to instances, images and series, related series and the private filters. Each reader
// empties its value first and leaves it empty when a step fails; each writer skips a value that is
// null and was never modified.
#include "DicomFile/DicomFileDataAdapter.h"

#include "DataTypes/CodeSequenceDataType.h"
#include "DataTypes/ImageReferenceDataType.h"
#include "DataTypes/InstanceReferenceDataType.h"
#include "DataTypes/PelagorFilterDataType.h"
#include "DataTypes/RelatedSeriesDataType.h"
#include "DataTypes/SeriesReferenceDataType.h"
#include "DicomCodec/DicomCodecValueTypes.h"
#include "DicomFile/DicomFileDataAdapterSequences.h"
#include "DicomFile/TypedValueState.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

// A failed read leaves the item value empty and not modified.
using TypedValueState::KeepItemIfRead;
using TypedValueState::MakeEmpty;

// ---- Codes and anatomic elements ----

bool DicomFileDataAdapter::ReadCode(CodeSequenceDataType& value, DicomDataElement* item) {
    // Emptying first keeps parts of an earlier code from mixing with the new one. The item may
    // also be the sequence element itself, as ReadImageReference passes it.
    MakeEmpty(value);
    return KeepItemIfRead(
        value, ReadElementValue(Id::CodeValue, value.m_CodeValue, item) &&
                   ReadElementValue(Id::CodingSchemeDesignator, value.m_CodingSchemeDesignator, item) &&
                   ReadElementValue(Id::CodingSchemeVersion, value.m_CodingSchemeVersion, item) &&
                   ReadElementValue(Id::CodeMeaning, value.m_CodeMeaning, item));
}

// A null code writes nothing and succeeds, so callers need not test for it. Unlike the writers of
// references below, this one does not look at the modified mark.
bool DicomFileDataAdapter::WriteCode(const CodeSequenceDataType& value, DicomDataElement* item) {
    if (value.IsNull()) {
        return true;
    }
    return WriteElementValue(Id::CodeValue, value.m_CodeValue, item) &&
           WriteElementValue(Id::CodingSchemeDesignator, value.m_CodingSchemeDesignator, item) &&
           WriteElementValue(Id::CodeMeaning, value.m_CodeMeaning, item);
}

// Reads a code together with its modifiers; regions and teeth both go through here, each passing
// its own m_Modifiers.
bool DicomFileDataAdapter::ReadAnatomicElement(CodeSequenceDataType& code, AnatomicModifiers& modifiers,
                                               DicomDataElement* item) {
    const bool read = ReadCode(code, item) && ReadSequence(Id::AnatomicRegionModifierSequence, modifiers, item);
    if (!read) {
        // Code and modifiers stand or fall together. If the code was read but its modifiers were
        // not, ReadCode has already kept the code, so it has to be emptied again here.
        MakeEmpty(code);
        MakeEmpty(modifiers);
    }
    return read;
}

// With a null code WriteCode succeeds without writing, and the modifiers are still passed on to
// WriteSequence.
bool DicomFileDataAdapter::WriteAnatomicElement(const CodeSequenceDataType& code,
                                                const AnatomicModifiers& modifiers, DicomDataElement* item) {
    return WriteCode(code, item) && WriteSequence(Id::AnatomicRegionModifierSequence, modifiers, item);
}

bool DicomFileDataAdapter::ReadAnatomicRegion(const std::int32_t& id, AnatomicElementDataType<AnatomicRegion>& value,
                                              DicomDataElement* parent) {
    // An absent sequence returns true with the region empty, so a caller tells absent from present
    // by the modified mark and not by the result.
    MakeEmpty(value);
    std::unique_ptr<DicomDataElement> sequence = FindElement(id, parent, 0);
    if (!sequence) {
        return true;
    }
    // A present sequence without item reads as an empty, modified region.
    value.SetModified(true);
    // A region is a single value, so the first item alone is used and further items are ignored.
    std::unique_ptr<DicomDataElement> item = GetItem(sequence.get(), 0);
    return !item || ReadAnatomicElement(value, value.m_Modifiers, item.get());
}

bool DicomFileDataAdapter::WriteAnatomicRegion(const AnatomicElementDataType<AnatomicRegion>& value,
                                               DicomDataElement* parent) {
    // A region that is null and was not modified leaves the data set alone, including a region
    // sequence already there. To clear a stored region, the value has to be null and marked
    // modified.
    if (value.IsNull() && !value.IsModified()) {
        return true;
    }
    // At the root, an existing sequence is removed first. A new item would otherwise follow the
    // old one, and ReadAnatomicRegion, which takes item 0, would still give the old region.
    if (parent == nullptr) {
        RemoveElement(Id::AnatomicRegionSequence);
    }
    // An empty modified region is the sequence alone.
    std::unique_ptr<DicomDataElement> handle = AddElement(Id::AnatomicRegionSequence, parent, value.IsNull(), 0);
    if (!handle) {
        return false;
    }
    // For a null region the handle is the bare sequence and nothing is put into it; otherwise it
    // is the new item that takes the code and its modifiers.
    return value.IsNull() || WriteAnatomicElement(value, value.m_Modifiers, handle.get());
}

// Teeth are items of a sequence with many entries, so they come through the item overloads, while
// a region finds its own sequence in ReadAnatomicRegion.
bool DicomFileDataAdapter::ReadSequenceItem(AnatomicElementDataType<ToothCodeSequenceTable>& value,
                                            DicomDataElement* item) {
    return ReadAnatomicElement(value, value.m_Modifiers, item);
}

bool DicomFileDataAdapter::WriteSequenceItem(const AnatomicElementDataType<ToothCodeSequenceTable>& value,
                                             DicomDataElement* item) {
    // A null and unmodified tooth leaves its item without content and still counts as success.
    if (value.IsNull() && !value.IsModified()) {
        return true;
    }
    return WriteAnatomicElement(value, value.m_Modifiers, item);
}

// ---- References ----

bool DicomFileDataAdapter::ReadInstanceReference(InstanceReferenceDataType& value, DicomDataElement* item) {
    // The reference is kept when all three reads succeed; a failure in the last, the frame
    // numbers, also drops the UIDs read before it.
    MakeEmpty(value);
    return KeepItemIfRead(value,
                          ReadElementValue(Id::ReferencedSOPClassUID, value.m_SOPClass, item) &&
                              ReadElementValue(Id::ReferencedSOPInstanceUID, value.m_SOPInstanceUID, item) &&
                              ReadElementValue(Id::ReferencedFrameNumber, value.m_FrameNumbers, item));
}

// A null reference that was modified is still written, each element with whatever its member
// holds.
bool DicomFileDataAdapter::WriteInstanceReference(const InstanceReferenceDataType& value, DicomDataElement* item) {
    if (value.IsNull() && !value.IsModified()) {
        return true;
    }
    return WriteElementValue(Id::ReferencedSOPClassUID, value.m_SOPClass, item) &&
           WriteElementValue(Id::ReferencedSOPInstanceUID, value.m_SOPInstanceUID, item) &&
           WriteElementValue(Id::ReferencedFrameNumber, value.m_FrameNumbers, item);
}

bool DicomFileDataAdapter::ReadImageReference(ImageReferenceDataType& value, DicomDataElement* item) {
    // The whole value is emptied here because ReadInstanceReference knows just the instance part
    // and would leave an old m_Purpose in place.
    MakeEmpty(value);
    bool read = ReadInstanceReference(value, item);
    if (read) {
        // The purpose from the first item of its sequence; the sequence itself is the parent.
        std::unique_ptr<DicomDataElement> purposes = FindElement(Id::PurposeOfReferenceCodeSequence, item, 0);
        // The purpose is optional: without its sequence the reference is complete. A purpose that
        // is there but cannot be read fails the reference.
        read = !purposes || ReadCode(value.m_Purpose, purposes.get());
    }
    // Applied a second time, now to the whole image reference, so a failing purpose also drops the
    // UIDs that ReadInstanceReference had already kept.
    return KeepItemIfRead(value, read);
}

bool DicomFileDataAdapter::WriteImageReference(const ImageReferenceDataType& value, DicomDataElement* item) {
    if (value.IsNull() && !value.IsModified()) {
        return true;
    }
    // The instance part comes first and makes its own test for null; the purpose is added to the
    // same item afterwards.
    if (!WriteInstanceReference(value, item)) {
        return false;
    }
    // Without a purpose no sequence is written at all, unlike in WriteRelatedSeries, which adds an
    // empty one.
    if (value.m_Purpose.IsNull()) {
        return true;
    }
    // Passing false asks AddElement for an item to fill, while the true in WriteRelatedSeries
    // gives the sequence without items.
    std::unique_ptr<DicomDataElement> purpose = AddElement(Id::PurposeOfReferenceCodeSequence, item, false, 0);
    return purpose && WriteCode(value.m_Purpose, purpose.get());
}

// The series UID and its list of instances are kept together: if the nested sequence fails, the
// UID is dropped as well.
bool DicomFileDataAdapter::ReadSeriesReference(SeriesReferenceDataType& value, DicomDataElement* item) {
    MakeEmpty(value);
    return KeepItemIfRead(value, ReadElementValue(Id::SeriesInstanceUID, value.m_SeriesInstanceUID, item) &&
                                     ReadSequence(Id::ReferencedImageSequence, value.m_Instances, item));
}

bool DicomFileDataAdapter::WriteSeriesReference(const SeriesReferenceDataType& value, DicomDataElement* item) {
    if (value.IsNull() && !value.IsModified()) {
        return true;
    }
    // The nested sequence goes into the same item as the UID, so item must be the item of this one
    // series.
    return WriteElementValue(Id::SeriesInstanceUID, value.m_SeriesInstanceUID, item) &&
           WriteSequence(Id::ReferencedImageSequence, value.m_Instances, item);
}

// Here all purposes are read as a list, whereas an image reference takes a single purpose from the
// same kind of sequence.
bool DicomFileDataAdapter::ReadRelatedSeries(RelatedSeriesDataType& value, DicomDataElement* item) {
    MakeEmpty(value);
    return KeepItemIfRead(value,
                          ReadElementValue(Id::StudyInstanceUID, value.m_StudyInstanceUID, item) &&
                              ReadElementValue(Id::SeriesInstanceUID, value.m_SeriesInstanceUID, item) &&
                              ReadSequence(Id::PurposeOfReferenceCodeSequence, value.m_Purposes, item));
}

bool DicomFileDataAdapter::WriteRelatedSeries(const RelatedSeriesDataType& value, DicomDataElement* item) {
    if (value.IsNull() && !value.IsModified()) {
        return true;
    }
    // Both UIDs are written before the purposes, and a failure of either ends the item without a
    // purpose sequence.
    if (!WriteElementValue(Id::StudyInstanceUID, value.m_StudyInstanceUID, item) ||
        !WriteElementValue(Id::SeriesInstanceUID, value.m_SeriesInstanceUID, item)) {
        return false;
    }
    // The count decides, not the modified mark: one or more purposes are written as items, none at
    // all goes to the empty sequence below.
    if (value.m_Purposes.Count() > 0) {
        return WriteSequence(Id::PurposeOfReferenceCodeSequence, value.m_Purposes, item);
    }
    // A related series always carries its purposes, if only as an empty sequence.
    return AddElement(Id::PurposeOfReferenceCodeSequence, item, true, 0) != nullptr;
}

// ---- Private filters ----

bool DicomFileDataAdapter::ReadPelagorFilter(PelagorFilterDataType& value, DicomDataElement* item) {
    // The filter is emptied with its own Clear before and after a failed read, instead of through
    // MakeEmpty and KeepItemIfRead, so class, type and strength are either all from this item or
    // all empty.
    value.Clear();
    const bool read = ReadElementValue(Id::PelagorFilterClass, value.m_Class, item) &&
                      ReadElementValue(Id::PelagorFilterType, value.m_Type, item) &&
                      ReadElementValue(Id::PelagorFilterStrength, value.m_Strength, item);
    if (!read) {
        value.Clear();
    }
    return read;
}

// ---- The item reader and writer of each item type ----

bool DicomFileDataAdapter::ReadSequenceItem(InstanceReferenceDataType& value, DicomDataElement* item) {
    // These overloads share one name for all item types, so the type of value picks the reader at
    // compile time. A new item type needs its own overload here before a sequence of it can be
    // read.
    return ReadInstanceReference(value, item);
}

// The writing side works in the same way: the overload is chosen by the type of value and passes
// on the result of the named writer.
bool DicomFileDataAdapter::WriteSequenceItem(const InstanceReferenceDataType& value, DicomDataElement* item) {
    return WriteInstanceReference(value, item);
}

bool DicomFileDataAdapter::ReadSequenceItem(ImageReferenceDataType& value, DicomDataElement* item) {
    return ReadImageReference(value, item);
}

bool DicomFileDataAdapter::WriteSequenceItem(const ImageReferenceDataType& value, DicomDataElement* item) {
    return WriteImageReference(value, item);
}

bool DicomFileDataAdapter::ReadSequenceItem(SeriesReferenceDataType& value, DicomDataElement* item) {
    return ReadSeriesReference(value, item);
}

bool DicomFileDataAdapter::WriteSequenceItem(const SeriesReferenceDataType& value, DicomDataElement* item) {
    return WriteSeriesReference(value, item);
}

bool DicomFileDataAdapter::ReadSequenceItem(RelatedSeriesDataType& value, DicomDataElement* item) {
    return ReadRelatedSeries(value, item);
}

bool DicomFileDataAdapter::WriteSequenceItem(const RelatedSeriesDataType& value, DicomDataElement* item) {
    return WriteRelatedSeries(value, item);
}

bool DicomFileDataAdapter::ReadSequenceItem(PelagorFilterDataType& value, DicomDataElement* item) {
    return ReadPelagorFilter(value, item);
}

// ---- Texts held as plain lists ----

bool DicomFileDataAdapter::ReadTexts(const std::int32_t& id, CoreMultiDataType<WStringDataType, unsigned int>& value,
                                     DicomDataElement* parent) {
    // The element is read into the codec's own list type and then copied to the plain list that
    // the caller holds. The copy is made even when the read fails, so the caller's former texts
    // are replaced in either case.
    CodecValue::WStringList texts;
    const bool read = ReadElementValue(id, texts, parent);
    value = texts;
    return read;
}

bool DicomFileDataAdapter::WriteTexts(const std::int32_t& id,
                                      const CoreMultiDataType<WStringDataType, unsigned int>& value,
                                      DicomDataElement* parent) {
    CodecValue::WStringList texts;
    // The cast to the base type assigns the plain list into the codec's list, the reverse of the
    // copy in ReadTexts, so that WriteElementValue gets the type meant for such texts.
    static_cast<CoreMultiDataType<WStringDataType, unsigned int>&>(texts) = value;
    return WriteElementValue(id, texts, parent);
}

// Reserves the private block for the data set or item given as parent; a null parent stands for
// the root. WriteCustomData calls it before the private elements of each level, and a changed name
// would no longer mark them as belonging to the same creator.
bool DicomFileDataAdapter::WritePrivateCreator(DicomDataElement* parent) {
    return WriteElementValue(Id::PrivateCreatorIdentifier, WStringDataType(std::string("VANTEL")), parent);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
