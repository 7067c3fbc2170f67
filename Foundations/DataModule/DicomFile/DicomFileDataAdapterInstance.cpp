// The instance module of the file adapter (SOP common attributes, file meta information, private
// custom data) and the general image module with its icon, its number of frames and its main image.
#include "DicomFile/DicomFileDataAdapter.h"

#include <algorithm>

#include "DataSet/DataRowCategory.h"
#include "DataSet/DataRowType.h"
#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceCustomDataType.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PresentationStateDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DataTypes/DicomFileMetaInformationDataType.h"
#include "DicomCodec/DicomCodecValueTypes.h"
#include "DicomFile/DicomFileDataAdapterFields.h"
#include "DicomFile/DicomFileDataController.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

namespace {

// Group 0002 of the data set; the private information only with the UID of its creator.
template <typename Fields, typename Meta> bool MetaInformationFields(Fields& f, Meta& meta) {
    // This one list serves both ModuleReader and ModuleWriter, so an element added here is read
    // and written alike. The && chain stops at the first element that fails; on a read, the values
    // taken before it stay in meta.
    return f.Value(Id::FileMetaInformationVersion, meta.FileMetaInformationVersion) &&
           f.Value(Id::MediaStorageSOPClassUID, meta.MediaStorageSOPClassUID) &&
           f.Value(Id::MediaStorageSOPInstanceUID, meta.MediaStorageSOPInstanceUID) &&
           f.Value(Id::TransferSyntaxUID, meta.TransferSyntaxUID) &&
           f.Value(Id::ImplementationClassUID, meta.ImplementationClassUID) &&
           f.Value(Id::ImplementationVersionName, meta.ImplementationVersionName) &&
           f.Value(Id::SourceApplicationEntityTitle, meta.SourceApplicationEntityTitle) &&
           f.WrittenIf(!meta.PrivateInformationCreatorUID.IsNull() && !meta.PrivateInformation.IsNull(), [&] {
               // The two elements go out as a pair: with either the creator UID or the information
               // null, a writer leaves out both.
               return f.Value(Id::PrivateInformationCreatorUID, meta.PrivateInformationCreatorUID) &&
                      f.Value(Id::PrivateInformation, meta.PrivateInformation);
           });
}

// The SOP common attributes: the class is read before the rows are made; the default repertoire
// needs no Specific Character Set.
template <typename Fields, typename Row> bool InstanceFields(Fields& f, Row& row) {
    // WriteOnly keeps a reader from touching m_SOPClassUID, so the caller must have set it on the
    // row before a read. ReadInstanceRow relies on that when it fills in missing meta information.
    return f.WriteOnly([&] { return f.Value(Id::SOPClassUID, row.m_SOPClassUID); }) &&
           f.Value(Id::SOPInstanceUID, row.m_SOPInstanceUID) &&
           f.DateTime(Id::InstanceCreationDate, Id::InstanceCreationTime, row.m_InstanceCreationDateTime) &&
           f.Value(Id::InstanceNumber, row.m_InstanceNumber) &&
           f.WrittenIf(row.m_SpecificCharacterSet.IsSpecific(true),
                       [&] { return f.Value(Id::SpecificCharacterSet, row.m_SpecificCharacterSet); }) &&
           MetaInformationFields(f, row.m_FileMetaInformation);
}

// The attributes of the general image module; the number of frames a writer gives from the frames
// themselves.
template <typename Fields, typename Row> bool GeneralImageFields(Fields& f, Row& row) {
    // The static_cast lets one line serve both directions: SameConst gives the codec's list type
    // the constness of Row, so a reader gets a changeable reference and a writer a const one.
    return f.Value(Id::PatientOrientation,
                   static_cast<SameConst<Row, CodecValue::PatientOrientationList>&>(row.m_PatientOrientation)) &&
           f.DateTime(Id::ContentDate, Id::ContentTime, row.m_ContentDateTime) &&
           f.Value(Id::ImageType, row.m_ImageType) && f.Value(Id::AcquisitionNumber, row.m_AcquisitionNumber) &&
           f.DateTime(Id::AcquisitionDate, Id::AcquisitionTime, row.m_AcquisitionDateTime) &&
           f.Sequence(Id::SourceImageSequence, row.m_SourceImageSequence) &&
           f.Value(Id::ImagesInAcquisition, row.m_ImagesInAcquisition) &&
           f.Value(Id::ImageComments, row.m_ImageComments) &&
           f.Value(Id::QualityControlImage, row.m_QualityControlImage) &&
           f.Value(Id::BurnedInAnnotation, row.m_BurnedInAnnotation) &&
           f.Value(Id::LossyImageCompression_0028, row.m_LossyImageCompression) &&
           f.Value(Id::LossyImageCompressionRatio, row.m_LossyImageCompressionRatio) &&
           f.Value(Id::LossyImageCompressionMethod, row.m_LossyImageCompressionMethod) &&
           f.Value(Id::PresentationLUTShape, row.m_PresentationLUTShape) &&
           f.ReadOnly([&] { return f.Value(Id::NumberOfFrames, row.m_NumberOfFrames); }) &&
           f.Sequence(Id::ReferencedImageSequence, row.m_ReferencedImageSequence);
}

} // namespace

// Cuts bytes down to at most length and returns the count kept. With 10 bytes, a length of 4 keeps
// the first 4 and returns 4, while a length of 20 changes nothing and returns 10.
std::uint32_t DicomFileDataAdapter::ClampToLength(PointerDataType& bytes, std::uint32_t length) {
    // A null value or a negative size counts as 0 bytes; the test comes before the cast, which
    // would turn -1 into 4294967295.
    const std::uint32_t real = bytes.IsNull() || bytes.GetSize() < 0 ? 0u : std::uint32_t(bytes.GetSize());
    const std::uint32_t kept = std::min(length, real);
    if (kept < real) {
        // The present flag is saved before the bytes are replaced and put back afterwards, so
        // cutting the value does not change whether the element counts as present.
        const bool present = bytes.IsPresent();
        if (kept == 0) {
            // Reached when the length is 0 but bytes are there: the value is emptied as a whole
            // instead of being given an empty string.
            bytes.Reset();
        } else {
            bytes.AssignBytes(bytes.GetBytes().substr(0, kept));
        }
        bytes.SetPresent(present);
    }
    return kept;
}

// ---- Instance ----

bool DicomFileDataAdapter::ReadInstanceRow(InstanceDataRow& row, const std::int32_t& readFlags,
                                           const std::int32_t& firstFrame) {
    // Reads the common part first, then hands the row to the module of its category. The order
    // matters: the fallback for the meta information copies UIDs that InstanceFields has just
    // read, and the image module takes its transfer syntax from that meta information.
    ModuleReader fields(*this, nullptr, readFlags);
    if (!InstanceFields(fields, row)) {
        return false;
    }
    DicomFileMetaInformationDataType& meta = row.m_FileMetaInformation;
    // A file without file meta information: the instance describes itself, in implicit VR little
    // endian.
    if (!meta.MediaStorageSOPClassUID.IsModified() && !meta.MediaStorageSOPInstanceUID.IsModified() &&
        !meta.TransferSyntaxUID.IsModified()) {
        // The fallback applies when none of the three values is marked modified. If just one of
        // them was, for example the transfer syntax, all three stay as read and nothing is filled
        // in.
        meta.MediaStorageSOPClassUID = row.m_SOPClassUID;
        meta.MediaStorageSOPInstanceUID = row.m_SOPInstanceUID;
        meta.TransferSyntaxUID.SetValue(TransferSyntax::ImplicitVRLittleEndian);
    }
    // The file name is set on the row from the adapter, not read from an element of the data set.
    row.m_SourceFile.SetValue(GetFileName());
    if (!fields.CustomData(row.m_CustomData)) {
        return false;
    }
    // The first matching category decides and returns, so a row goes through at most one module. A
    // row that claims a category but is not of the matching class fails the dynamic_cast and still
    // succeeds with its common attributes alone.
    if (row.IsOfCategory(DataRowCategory::Image)) {
        auto* image = dynamic_cast<ImageDataRow*>(&row);
        return image == nullptr || ReadGeneralImage(*image, readFlags, firstFrame);
    }
    if (row.IsOfCategory(DataRowCategory::RawData)) {
        auto* raw = dynamic_cast<RawDataDataRow*>(&row);
        return raw == nullptr || ReadRawDataModule(*raw, readFlags);
    }
    if (row.IsOfCategory(DataRowCategory::EncapsulatedDocument)) {
        auto* document = dynamic_cast<EncapsulatedDocumentDataRow*>(&row);
        return document == nullptr || ReadEncapsulatedDocument(*document, readFlags);
    }
    if (row.IsOfCategory(DataRowCategory::PresentationState)) {
        auto* state = dynamic_cast<PresentationStateDataRow*>(&row);
        return state == nullptr || ReadPresentationStateModule(*state);
    }
    // A row of none of these categories is complete with the common attributes and the custom
    // data.
    return true;
}

// Mirrors ReadInstanceRow with the same field list and the same order of categories, so a category
// added to one belongs in the other too. Elements written before a failing step are not taken back
// here.
bool DicomFileDataAdapter::WriteInstanceRow(const InstanceDataRow& row) {
    ModuleWriter fields(*this);
    if (!InstanceFields(fields, row) || !fields.CustomData(row.m_CustomData)) {
        return false;
    }
    if (row.IsOfCategory(DataRowCategory::Image)) {
        const auto* image = dynamic_cast<const ImageDataRow*>(&row);
        return image == nullptr || WriteGeneralImage(*image);
    }
    if (row.IsOfCategory(DataRowCategory::RawData)) {
        const auto* raw = dynamic_cast<const RawDataDataRow*>(&row);
        return raw == nullptr || WriteRawDataModule(*raw);
    }
    if (row.IsOfCategory(DataRowCategory::EncapsulatedDocument)) {
        const auto* document = dynamic_cast<const EncapsulatedDocumentDataRow*>(&row);
        return document == nullptr || WriteEncapsulatedDocument(*document);
    }
    if (row.IsOfCategory(DataRowCategory::PresentationState)) {
        const auto* state = dynamic_cast<const PresentationStateDataRow*>(&row);
        return state == nullptr || WritePresentationStateModule(*state);
    }
    return true;
}

// ---- General image ----

bool DicomFileDataAdapter::ReadGeneralImage(ImageDataRow& row, const std::int32_t& readFlags,
                                            const std::int32_t& firstFrame) {
    // The attributes come before the pixels because the number of frames read here sets the range
    // of frames checked and loaded below.
    ModuleReader fields(*this);
    if (!GeneralImageFields(fields, row) || !ReadPrivateImageValues(row)) {
        return false;
    }
    // The icon's pixel data lies in an item, which is never encapsulated.
    if ((readFlags & (ReadIconBlock | ReadIconFrame)) != 0) {
        // The icon is the first item of its sequence, read as a single frame, 0 up to 1. A missing
        // sequence or one without items is no error and leaves m_IconImage untouched; an item that
        // cannot be read fails the whole image.
        std::unique_ptr<DicomDataElement> sequence = FindRootElement(Id::IconImageSequence);
        std::unique_ptr<DicomDataElement> item = sequence ? GetItem(sequence.get(), 0) : nullptr;
        if (item && !ReadImagePixelModule(row.m_IconImage, readFlags, 0, 1, TransferSyntax::ExplicitVRLittleEndian,
                                          item.get())) {
            return false;
        }
    }
    // An absent Number of Frames means one frame. This has to come before the range check, which
    // uses the value; a count of 0 stated by the file is not null and stays 0.
    if (row.m_NumberOfFrames.IsNull()) {
        row.m_NumberOfFrames.SetValue(1);
    }
    const bool all = (readFlags & ReadAllFrames) != 0;
    // A multi-frame image of no frames and no pixel data still has its attributes read; a frame asked
    // for that is not there, or pixel data that no frame accounts for, is refused.
    const bool oneFrameAsked = !all && (readFlags & (ReadOneFrame | ReadIconFrame)) != 0;
    const bool frameless = row.m_NumberOfFrames.GetValue() == 0 && !oneFrameAsked && !HasElement(Id::PixelData, nullptr);
    // The check also covers firstFrame when all frames are asked for. With 5 frames, 0 to 4 pass
    // and 5 is refused. A negative frame count is refused too, since frameless needs exactly 0, so
    // the casts to unsigned below get no negative number.
    if (firstFrame < 0 || (firstFrame >= row.m_NumberOfFrames.GetValue() && !frameless)) {
        return false;
    }
    // The range is half open: frame 2 of 5 gives 2 up to 3, all frames give 0 up to 5. A frameless
    // image gives 0 up to 0 when all frames are asked for, otherwise 0 up to 1.
    const std::uint32_t first = all ? 0 : std::uint32_t(firstFrame);
    const std::uint32_t end = all ? std::uint32_t(row.m_NumberOfFrames.GetValue()) : first + 1;
    // The pixel data is read in the syntax of the file meta information, which ReadInstanceRow has
    // completed by now; a null syntax is passed on as Unknown. The module of the specific image
    // type comes last, when the pixel module has succeeded.
    const CodedStringDataType<TransferSyntax::Enum>& syntax = row.m_FileMetaInformation.TransferSyntaxUID;
    return ReadImagePixelModule(row.m_ImagePixel, readFlags, first, end,
                                syntax.IsNull() ? TransferSyntax::Unknown : syntax.GetValue(), nullptr) &&
           ReadImageTypeModule(row, readFlags);
}

// The maker's values in group 0009, read only: a new file written from the row does not carry them.
bool DicomFileDataAdapter::ReadPrivateImageValues(ImageDataRow& row) {
    // The stated length stays in a local variable because the row gets the length really kept,
    // which can be smaller.
    NumberDataType<int> drawingLength;
    const bool read = ReadElementValue(Id::PrivateCreatorIdentifier, row.m_PrivateCreator, nullptr) &&
                      ReadElementValue(Id::Pelagor6MirrorEffect, row.m_MirrorEffect, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageFilterType, row.m_FilterType, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageFilterParameters, row.m_FilterParameters, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageVisualizationLUT, row.m_VisualizationLUT, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageBrightness, row.m_Brightness, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageContrast, row.m_Contrast, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageGamma, row.m_Gamma, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageInverseVideo, row.m_InverseVideo, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageDataBufferLength, drawingLength, nullptr);
    if (!read) {
        return false;
    }
    // A null, zero or negative length means no drawing, and the buffer element is not read at all.
    // The test also guards the cast below: -1 as an unsigned number would be so large that the
    // clamp had no effect.
    if (!drawingLength.IsNull() && drawingLength.GetValue() > 0) {
        if (!ReadElementValue(Id::Pelagor6ImageDrawDataBuffer, row.m_DrawDataBuffer, nullptr)) {
            return false;
        }
        // The length a file states is no promise of its bytes: the drawing is never longer than
        // what the element holds.
        const std::uint32_t kept = ClampToLength(row.m_DrawDataBuffer, std::uint32_t(drawingLength.GetValue()));
        // Buffer and length agree from here on. A stated 500 with 120 bytes present gives 120; a
        // stated 120 with 500 bytes present cuts the buffer to 120. The flag is set by hand
        // because this value does not come straight from an element.
        row.m_DrawDataBufferLength.SetValue(int(kept));
        row.m_DrawDataBufferLength.SetModified(true);
    }
    return ReadElementValue(Id::Pelagor6ImageFileVersion, row.m_ImageFileVersion, nullptr) &&
           ReadSequence(Id::PelagorFilters, row.m_PelagorFilters, nullptr) &&
           ReadElementValue(Id::PelagorNewLUT, row.m_NewLUT, nullptr);
}

// Writes the shared attributes, the frame count, the icon and pixels, and last the module of the
// image type. The values of ReadPrivateImageValues have no counterpart here.
bool DicomFileDataAdapter::WriteGeneralImage(const ImageDataRow& row) {
    ModuleWriter fields(*this);
    if (!GeneralImageFields(fields, row)) {
        return false;
    }
    // A single frame needs no Number of Frames.
    const std::uint32_t frames = row.m_ImagePixel.m_Frames.GetFrameBound();
    // The count comes from the frames held by the pixel module, not from row.m_NumberOfFrames, so
    // the two may differ without harm to the file: a row that says 10 but holds 3 frames is
    // written with 3.
    if (frames > 1 && !WriteElementValue(Id::NumberOfFrames, NumberDataType<int>(int(frames)), nullptr)) {
        return false;
    }
    if (!WriteIconImage(row.m_IconImage) || !WriteImagePixelModule(row.m_ImagePixel)) {
        return false;
    }
    // An enhanced volume states its frame count even for one frame.
    if (row.GetRowType() == DataRowType::XRay3DCraniofacialImage && frames == 1 &&
        !WriteElementValue(Id::NumberOfFrames, NumberDataType<int>(1), nullptr)) {
        return false;
    }
    // The type module follows the general attributes and pixels, in the same order in which
    // ReadGeneralImage reads them.
    return WriteImageTypeModule(row);
}

// ---- File meta information ----

bool DicomFileDataAdapter::PrepareFileMetaInformation(InstanceDataRow& row, const TransferSyntax::Enum& transferSyntax,
                                                      bool resetCharacterSet) {
    // The meta information is replaced as a whole, so values read from an earlier file, such as
    // the source application or private information, do not carry over. This comes before
    // CheckInstance, which therefore sees the row with its new meta information.
    row.m_FileMetaInformation =
        DicomFileMetaInformationDataType(row.m_SOPClassUID, row.m_SOPInstanceUID, transferSyntax);
    DicomFileDataController* controller = GetController();
    // Without a controller the row cannot be checked, and that counts as a failure. The new meta
    // information stays on the row in either case, while the character set is not yet touched.
    if (controller == nullptr || !controller->CheckInstance(row)) {
        return false;
    }
    if (resetCharacterSet && !row.m_SpecificCharacterSet.IsNull()) {
        row.m_SpecificCharacterSet.Clear();
    }
    return true;
}

// Writes group 0002 on its own, through the list that InstanceFields also uses for a whole row.
bool DicomFileDataAdapter::WriteMetaInformationElements(const DicomFileMetaInformationDataType& meta) {
    ModuleWriter fields(*this);
    return MetaInformationFields(fields, meta);
}

// Reads group 0002 on its own, without a row and so without the fallback values that
// ReadInstanceRow fills in.
bool DicomFileDataAdapter::ReadMetaInformationElements(DicomFileMetaInformationDataType& meta) {
    ModuleReader fields(*this);
    return MetaInformationFields(fields, meta);
}

// ---- Private custom data ----

bool DicomFileDataAdapter::ReadCustomDataKey(DicomDataElement* item, std::string& key) {
    // A missing or empty key is not a failure here: it gives an empty string, and each caller
    // decides what an item without key means.
    StringDataType text;
    const bool read = ReadElementValue(Id::VantelCustomDataKey, text, item);
    key = text.IsNull() ? std::string() : text.GetValue();
    return read;
}

// Reads the length first and then cuts the bytes to it. DICOM pads values to an even length, so 3
// bytes may come back as 4, and the stated length of 3 takes the padding off again.
bool DicomFileDataAdapter::ReadCustomDataValue(DicomDataElement* item, PointerDataType& value) {
    NumberDataType<unsigned int> length;
    PointerDataType bytes;
    if (!ReadElementValue(Id::VantelCustomDataLength, length, item) ||
        !ReadElementValue(Id::VantelCustomDataValue, bytes, item)) {
        return false;
    }
    // The stated length never reaches past the value's bytes.
    ClampToLength(bytes, length.GetValue());
    // The caller's value is replaced after both reads have succeeded, so a failure leaves it as it
    // was.
    value = bytes;
    return true;
}

// Returns true with an empty, unmodified table when the sequence is absent. With loadValues false
// the values stay null, and LoadCustomData can fetch them later by key.
bool DicomFileDataAdapter::ReadCustomData(const std::int32_t& id, bool loadValues, InstanceCustomDataType& customData,
                                          DicomDataElement* parent) {
    customData.Clear();
    customData.SetModified(false);
    if (id != Id::VantelCustomData) {
        return false;
    }
    std::unique_ptr<DicomDataElement> sequence = FindElement(id, parent, 0);
    if (!sequence) {
        return true;
    }
    // Set before the first item is read, so a sequence without items gives an empty table that is
    // marked modified and can be told from an absent sequence.
    customData.SetModified(true);
    // The loop has no count to go by: it ends at the first index for which GetItem gives no item.
    for (std::uint32_t index = 0;; ++index) {
        std::unique_ptr<DicomDataElement> item = GetItem(sequence.get(), index);
        if (!item) {
            return true;
        }
        std::string key;
        if (!ReadCustomDataKey(item.get(), key)) {
            // A partly filled table is not left behind: what earlier items added is dropped and
            // the modified mark is taken back.
            customData.Clear();
            customData.SetModified(false);
            return false;
        }
        // An item without key spoils the whole sequence, which then counts as absent.
        if (key.empty()) {
            customData.Clear();
            customData.SetModified(false);
            return true;
        }
        PointerDataType value;
        if (loadValues && !ReadCustomDataValue(item.get(), value)) {
            customData.Clear();
            customData.SetModified(false);
            return false;
        }
        // A later item of a key replaces an earlier one; without values the table lists keys only.
        customData[key] = value;
    }
}

// Fills in the values of a table whose keys are already known, as ReadCustomData leaves it without
// values. An empty key asks for the values of all items. An empty table or a key that it does not
// hold gives false.
bool DicomFileDataAdapter::LoadCustomData(const std::int32_t& id, const std::string& key,
                                          InstanceCustomDataType& customData, DicomDataElement* parent) {
    if (id != Id::VantelCustomData || customData.Count() == 0) {
        return false;
    }
    if (!key.empty()) {
        if (!customData.Contains(key)) {
            return false;
        }
        // The old value goes first, so a load that fails later does not leave stale bytes under
        // the key.
        customData[key].Reset();
    } else {
        // The keys come from the table itself, so indexing with them adds no entry while the loop
        // runs over it.
        for (const auto& entry : customData.GetValues()) {
            customData[entry.first].Reset();
        }
    }
    std::unique_ptr<DicomDataElement> sequence = FindElement(id, parent, 0);
    if (!sequence || !GetItem(sequence.get(), 0)) {
        return false;
    }
    bool matched = false;
    std::uint32_t lastMatch = 0;
    for (std::uint32_t index = 0;; ++index) {
        std::unique_ptr<DicomDataElement> item = GetItem(sequence.get(), index);
        if (!item) {
            break;
        }
        std::string itemKey;
        // An item without a readable key ends the load with false, even when one key is sought and
        // was already found. In a load of all items, the values fetched before it stay in the
        // table.
        if (!ReadCustomDataKey(item.get(), itemKey) || itemKey.empty()) {
            return false;
        }
        if (!key.empty()) {
            // The last item of the key holds its value, as for Fill: a rewrite appends new items
            // after the old ones.
            if (itemKey == key) {
                matched = true;
                lastMatch = index;
            }
            // While one key is sought just the keys are read; the possibly large value is read
            // once, after the loop.
            continue;
        }
        // Later items overwrite earlier ones of the same key, which matches ReadCustomData. A key
        // found in the file but not yet in the table is added by the indexing.
        if (!ReadCustomDataValue(item.get(), customData[itemKey])) {
            return false;
        }
        matched = true;
    }
    // A load of all items is finished here. For a single key, no match means that the table knew a
    // key which the sequence does not hold.
    if (key.empty() || !matched) {
        return matched;
    }
    // The item is fetched again by index because its handle ended with its pass of the loop. For
    // items with keys A, B, A and the key A, lastMatch is 2 and the third item gives the value.
    std::unique_ptr<DicomDataElement> item = GetItem(sequence.get(), lastMatch);
    return item && ReadCustomDataValue(item.get(), customData[key]);
}

bool DicomFileDataAdapter::WriteCustomData(const std::int32_t& id, const InstanceCustomDataType& customData,
                                           DicomDataElement* parent) {
    // A table of keys without values has nothing to store.
    if (id != Id::VantelCustomData || customData.IsNull()) {
        return true;
    }
    // DICOM needs the private creator in the same data set as the private elements it reserves, so
    // it is written here for the parent and again inside each item below.
    if (!WritePrivateCreator(parent)) {
        return false;
    }
    for (const auto& [key, value] : customData.GetValues()) {
        // An empty key is refused because ReadCustomData would drop the whole sequence on meeting
        // it. Items written before it remain.
        if (key.empty()) {
            return false;
        }
        // Each pass adds one item of its own for one key and value; items already in the sequence
        // are not removed.
        std::unique_ptr<DicomDataElement> item = AddElement(id, parent, false, 0);
        if (!item) {
            return false;
        }
        // The length is the real byte count before any padding, which lets ReadCustomDataValue
        // restore the exact value. A null value is stored with length 0.
        const std::uint32_t size = value.IsNull() || value.GetSize() < 0 ? 0u : std::uint32_t(value.GetSize());
        if (!WritePrivateCreator(item.get()) ||
            !WriteElementValue(Id::VantelCustomDataKey, StringDataType(key), item.get()) ||
            !WriteElementValue(Id::VantelCustomDataLength, NumberDataType<unsigned int>(size), item.get()) ||
            !WriteElementValue(Id::VantelCustomDataValue, value, item.get())) {
            return false;
        }
    }
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
