#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/FileInputDataStream.h"
#include "DataTypes/AnatomicElementDataType.h"
#include "DataTypes/AnatomicRegion.h"
#include "DataTypes/CodedNumberDataType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/PixelRepresentation.h"
#include "DataTypes/PixelSpacingCalibrationType.h"
#include "DataTypes/PointerDataType.h"
#include "DataTypes/ToothNumber.h"
#include "DataTypes/VantelImageClassification.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/ValueListTypes.h"
#include "DataTypes/XRay3DCraniofacialAcquisitionDataType.h"
#include "DataTypes/XRay3DCraniofacialFunctionalGroupsDataType.h"
#include "DataTypes/XRay3DReconstructionDataType.h"
#include "DataTypes/ValuePositions.h"
#include "DataTypes/WStringDataType.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/TransferSyntax.h"
#include "DicomCodec/DicomDataElement.h"
#include "DicomFile/DicomDataAdapter.h"

namespace Orvane {
namespace DataModule {
class CodeSequenceDataType;
class CorePatientDataSet;
class CrImageDataRow;
class CrSeriesDataRow;
class CtImageDataRow;
class DxImageDataRow;
class ScImageDataRow;
class VlImageDataRow;
class XRay3DCraniofacialImageDataRow;
class CtSeriesDataRow;
class DataRow;
class DicomFileMetaInformationDataType;
class DxEquipmentDataRow;
class DxSeriesDataRow;
class EncapsulatedDocumentDataRow;
class EquipmentDataRow;
class FrameContainerDataType;
class ImageDataRow;
class ImagePixelDataType;
class ImageReferenceDataType;
class InstanceCustomDataType;
class InstanceReferenceDataType;
class LUTDataType;
class PatientDataRow;
class PelagorFilterDataType;
class PresentationStateDataRow;
class RawDataDataRow;
class RelatedSeriesDataType;
class ScEquipmentDataRow;
class ScSeriesDataRow;
class SeriesDataRow;
class SeriesReferenceDataType;
class StudyDataRow;
class VOILUTDataType;
class XRay3DCraniofacialSeriesDataRow;
namespace DataTransformerModule {
class DataTransformerEncoder;
} // namespace DataTransformerModule
namespace DataAdapterModule {
namespace DicomCodecModule {

class StoredFrameSource;

// The data adapter of one DICOM Part 10 file: it turns the file's attributes into the patient,
// study, series, equipment and instance rows of a patient data set and those rows back into a file.
// It never parses or writes bytes itself: every access to the file goes through the sixteen
// back-end operations below, which each back end implements on its own element store (the own
// Part 10 stream, or the external DICOM access library).
//
// Every public operation but OpenWithCharacterSet opens the file, works and closes it within the
// call. The character set read from a file stays in force for the adapter's later operations until
// the next SelectController.
//
// Element handles: a handle from a find, GetItem or an add is new and the caller's; a handle of the
// walk (FirstElement, NextElement) is the back end's and lives until the next step of the walk or
// the next reset. A handle is a plain element or a sequence (ElementKind 0 or 1, with its item
// count) or one item of a sequence (ElementKind 2), which stands for the item's data set as the
// parent of further lookups. The walk also answers the marks of the structure: the end of a
// sequence (3) and the end of an item (4).
//
// Attributes are addressed by their dictionary identifier (DicomAttributeId), never by tag.
class DicomFileDataAdapter : public DicomDataAdapter {
public:
    // What a read asks for beyond the header (the read flags of Fill and ReadFrames).
    static constexpr std::int32_t ReadIconBlock = 0x0001;        // the icon's pixel data as one raw block
    static constexpr std::int32_t ReadPixelBlock = 0x0002;       // the pixel data as one raw block
    static constexpr std::int32_t ReadIconFrame = 0x0010;        // the icon's frame (and the main frame)
    static constexpr std::int32_t ReadOneFrame = 0x0100;         // the main frame at the first-frame index
    static constexpr std::int32_t ReadAllFrames = 0x0200;        // every frame of the main image
    static constexpr std::int32_t ReadCustomDataValues = 0x1000; // the values of the custom data

    // The error code a read leaves in the adapter's error when a frame it reads is cut short: the
    // file ends inside the frame. The message names the file and the bytes missing.
    static constexpr std::int32_t PixelDataCutShort = 83;
    // The error code an open for reading leaves in the adapter's error when the file cannot be read:
    // it is no DICOM file, or it is damaged before its pixel data (a value claims more bytes than the
    // data set holds). The message names the file and what the back end tells of the fault.
    static constexpr std::int32_t FileUnreadable = 84;
    // The error code a read leaves when the file it is held to (RequireFile) is gone from its path, or
    // another file is there (the same one written over among them): the message names it and which.
    static constexpr std::int32_t FileChanged = 85;

    // Open modes: read the adapter's file, or build a data set to be written to it.
    static constexpr std::int32_t OpenForReading = 0;
    static constexpr std::int32_t OpenForWriting = 1;

    explicit DicomFileDataAdapter(const std::string& fileName);
    ~DicomFileDataAdapter() override;

    // Reads the file into rows made by the patient data set for the file's SOP class (the given
    // one when it is not 0, else SOP Class UID, else one derived from Modality, else the old
    // unknown image class), merges them into the data set (an equal patient, study and series are
    // reused) and hands the instance row back in the collection, emptied first. Null pointers read
    // as the values the short Fill passes: flags 0, frame 0, decoder options 1 and 0, SOP class 0.
    bool Fill(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances, const std::int32_t* readFlags,
              const std::int32_t* frameIndex, const std::int32_t* decoderOption1,
              const std::int32_t* decoderOption2, const SOPClass::Enum* sopClass) override;
    // Fill, with the read flags and the SOP class given, of the file OpenWithCharacterSet opened and
    // left open, which is not read again: for a reader that looks at some of its attributes before it
    // takes its rows. Closes the file. False when no file is left open so.
    bool FillOpened(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances, const std::int32_t& readFlags,
                    const SOPClass::Enum& sopClass);
    // The header of the file into a patient data set; false for a data set of another kind.
    bool Fill(DataSet& dataSet) override;
    // The custom data stored under the key (every entry for an empty key) into the row.
    bool LoadCustomData(InstanceDataRow* row, const std::string& key) override;
    // Every element of the file, depth first, with the marks of its sequences and items; texts decode
    // in the Specific Character Set met last on the way. False when the visitor stopped the walk.
    bool ForEachElement(DataElementVisitor& visitor) override;
    // The controller of the row's SOP class and, for an image or raw data, the pixel-data encoder of
    // the transfer syntax; false when either is missing or the row is of no kind written here.
    bool SelectController(InstanceDataRow& row, const TransferSyntax::Enum* transferSyntax) override;

    // ---- Writing ----
    // A new file at the adapter's file name from the instance and its series, equipment, study and
    // patient: copies of the rows are checked and completed by the controller (the caller's rows stay
    // as they are), what it repaired is reported beside the file ("<file>.log", when the environment
    // defines "DataModuleLogError"), then the modules are written. The pixel data go in the transfer
    // syntax (null or 0: explicit VR little endian) as far as the codec can write it; the file is
    // labelled with the syntax its data really have. Nothing is written on any failure, and a file
    // already at the name stays as it was.
    bool WriteImage(InstanceDataRow* row, const TransferSyntax::Enum* transferSyntax, int32_t flag) override;
    // Rewrites the source file with the values of the rows into the adapter's file (the source is only
    // read): the syntax is the source's unless one is given, only the instance is checked, the listed
    // attributes are left out, and the items of sequences the rows write replace the source's. Texts
    // keep a character set that holds them: the row's, else the source's.
    bool WriteInstance(InstanceDataRow* row, const std::string& sourceFile, const TransferSyntax::Enum* transferSyntax,
                       const std::vector<int32_t>* attributesToRemove) override;
    // Every image row of the collection, explicit VR little endian, each to a file of its own: the first
    // at the adapter's file name, the next ones beside it numbered before the extension ("a.dcm",
    // "a_1.dcm", ...). Other rows are passed over; the first failure ends the walk with false.
    bool WriteImages(DataCollection<DataRow*>& rows) override;
    using DataAdapter::WriteImages;
    using DataAdapter::WriteInstance;

    // One frame of the file (part ReadOneFrame for the main image, ReadIconFrame for the icon) into
    // the caller's row, replacing the frame of that number there; the row takes the pixel buffers.
    // False, without touching the file, for any other part.
    bool ReadFrames(ImageDataRow& row, const std::int32_t& part, const std::uint32_t& frameIndex,
                    const std::int32_t& decoderOption1, const std::int32_t& decoderOption2);
    // Opens the file for reading and takes its character set, leaving it open for the caller's own
    // element readers; the caller's Close, or the adapter's end, releases it.
    bool OpenWithCharacterSet();
    // For a reader that takes the frames of one file on several threads and reads its header once:
    // frame frameIndex of the main image as stored (a fragment, or native bytes), not decoded, into
    // the pixel module given, which must hold the file's pixel description and no frames; read from
    // the file left open by OpenWithCharacterSet. The caller decodes it, outside any lock it holds
    // on the adapter.
    bool ReadStoredFrame(ImagePixelDataType& pixels, const std::uint32_t& frameIndex,
                         const TransferSyntax::Enum& transferSyntax);

    // ---- Back-end operations ----

    // Whether the adapter's file is a DICOM file; with allowRaw a file without the Part 10 header
    // may pass too.
    virtual bool IsDicomFile(bool allowRaw) = 0;
    // The element of the attribute: in the root data set without parent, in the item given as
    // parent, or in item number itemIndex (from 0) of the sequence given as parent. Null when it is
    // absent, the dictionary lacks the identifier, or the parent is neither sequence nor item.
    virtual std::unique_ptr<DicomDataElement> FindElement(const std::int32_t& id, DicomDataElement* parent,
                                                          const std::uint32_t& itemIndex) = 0;
    // FindElement in the root data set.
    virtual std::unique_ptr<DicomDataElement> FindRootElement(const std::int32_t& id);
    // Item number itemIndex of the sequence FindElement finds (under item 0 of a sequence parent).
    virtual std::unique_ptr<DicomDataElement> FindItem(const std::int32_t& id, DicomDataElement* parent,
                                                       const std::uint32_t& itemIndex);
    // Item number itemIndex (from 0) of a sequence handle.
    virtual std::unique_ptr<DicomDataElement> GetItem(DicomDataElement* sequence,
                                                      const std::uint32_t& itemIndex) = 0;
    // Whether the attribute is present in the root data set, or in the item given as parent.
    virtual bool HasElement(const std::int32_t& id, DicomDataElement* parent) = 0;
    // Mode OpenForReading: reads the adapter's own file (which must pass IsDicomFile(true)).
    // Another mode: starts a data set to be written to the adapter's file, empty, or read from
    // fileName first when that is given (to rewrite it). Records the mode, failing or not.
    virtual bool Open(const std::int32_t& mode, const std::string& fileName) = 0;
    // Opened for writing: writes the data set to the adapter's file in the transfer syntax (null
    // or 0: explicit VR little endian). Always ends with the back end's ResetInstanceState; opened
    // for reading (or not at all) it only resets and answers true.
    virtual bool Close(const TransferSyntax::Enum* transferSyntax) = 0;
    // Removes the attribute, or the tag (group × 65536 + element), from the root data set. True
    // here, without doing anything.
    virtual bool RemoveElement(const std::int32_t& id);
    virtual bool RemoveTag(const std::uint32_t& tag);
    // The Pixel Data element to receive encapsulated frames, made when absent.
    virtual std::unique_ptr<DicomDataElement> AddPixelDataElement(const std::int32_t& id,
                                                                  DicomDataElement* parent,
                                                                  const std::uint32_t& frameCount) = 0;
    // Finds or makes the element (in the root, or in the item given as parent); a VR code other
    // than 0 replaces the dictionary's. For a sequence attribute without asElement one more item is
    // appended and answered; otherwise the element.
    virtual std::unique_ptr<DicomDataElement> AddElement(const std::int32_t& id, DicomDataElement* parent,
                                                         bool asElement,
                                                         const std::int32_t& valueRepresentation) = 0;
    // AddElement in the root data set, asElement false, the dictionary's VR.
    virtual std::unique_ptr<DicomDataElement> AddRootElement(const std::int32_t& id);
    // The walk over every element, depth first; the handles stay the back end's.
    virtual DicomDataElement* FirstElement() = 0;
    virtual DicomDataElement* NextElement() = 0;
    // Whether a Pixel Data element holds encapsulated frames. False here.
    virtual bool IsEncapsulated(DicomDataElement* element);

    // ---- Element values ----
    // Instantiated for every value type of the element codec (ORVANE_DICOM_CODEC_VALUE_TYPES).
    // None reports a failure: they always answer true, and the module mappings decide what a
    // missing value means.
    //
    // Reading empties the value and clears its modified flag; then, when the element exists, the
    // decoded value replaces it and the modified flag is set. So afterwards "modified" tells that
    // the element was in the file, and "null" that it was absent or empty.
    template <typename T> bool ReadElementValue(const std::int32_t& id, T& value, DicomDataElement* parent);
    // Writing skips a value that is null and not modified (an element already in the file stays as
    // it is); otherwise it finds or makes the element and encodes the value into it, a null
    // modified value leaving a new element empty. A text or a person name is written in the
    // adapter's character set. A VR code other than 0 replaces the dictionary's.
    template <typename T>
    bool WriteElementValue(const std::int32_t& id, const T& value, const std::int32_t& valueRepresentation,
                           DicomDataElement* parent);
    template <typename T>
    bool WriteElementValue(const std::int32_t& id, const T& value, DicomDataElement* parent);
    // A DA element and a TM element into one value: nothing without the date element; the time
    // only when it is there too.
    bool ReadDateTimePair(const std::int32_t& dateId, const std::int32_t& timeId, DateTimeDataType& value,
                          DicomDataElement* parent);
    // The bytes of one frame of an element (frame number, frame length in bytes for native data).
    // A frame the file ends inside is no frame: false, with the error PixelDataCutShort; no frame is
    // ever made up of zeros for the bytes the file lacks.
    bool ReadFrameBytes(const std::int32_t& id, const std::uint32_t& frameNumber,
                        const std::uint32_t& frameLength, PointerDataType& value, DicomDataElement* parent);

    const std::string& GetFileName() const;
    // The frame container of the pixel module described from the module's attributes as a frame
    // read describes it, without frames; false for a module that describes no frame. `frameLength`
    // gets the bytes of one stored native frame.
    static bool DescribeFrames(ImagePixelDataType& pixels, std::int64_t& frameLength);
    // The stored frames of the open file's Pixel Data for readers on many threads at once (see
    // StoredFrameSource), opened; null when the back end cannot give their places in the file, or
    // the file has no Pixel Data. The source stays usable after the adapter closes the file.
    virtual std::unique_ptr<StoredFrameSource> OpenStoredFrames();
    // The message of a file that cannot be read, for the reason the back end gives.
    static std::string DescribeUnreadableFile(const std::string& fileName, const std::string& reason);
    // The message of a frame the file ends inside; `frameNumber` counts from 0, the message from 1.
    static std::string DescribeCutFrame(const std::string& fileName, std::uint32_t frameNumber,
                                        std::int64_t frameSize, std::int64_t missing);
    // The mode of the last Open; OpenForReading after construction.
    std::int32_t GetOpenMode() const;

    // Holds the reads to come to the file of that identity, the one an earlier read took the header
    // from (GetFileIdentity): a read that finds no file at the path, or another one, fails with
    // FileChanged, and reads nothing of what is there.
    void RequireFile(const FileHeadCache::Identity& identity);
    // The file the last open for reading read; false before one, and for a back end that does not tell.
    bool GetFileIdentity(FileHeadCache::Identity& identity) const;
    // The message of a file that a volume's reads were held to and that changed under them: gone from
    // its path, or another file (or the same one written over) there.
    static std::string DescribeChangedFile(const std::string& fileName, bool gone);

protected:
    void SetOpenMode(const std::int32_t& mode);
    // The file RequireFile holds the reads to; null when none.
    const FileHeadCache::Identity* GetRequiredFile() const;
    // The back end's open for reading tells which file it read.
    void SetFileIdentity(const FileHeadCache::Identity& identity);
    // What stopped the reads of the open file, for a back end whose stream tells; None here.
    virtual FileInputDataStream::Fault GetFileFault() const;
    // The FileChanged error of a fault GetFileFault tells; false, setting nothing, without one.
    bool TellFileFault();
    // Specific Character Set of the open file becomes the adapter's character set when the file
    // has one; otherwise the adapter keeps the one it had.
    bool ReadCharacterSet();
    // Hands the element a character set for its texts, in both directions.
    static void GiveCharacterSet(DicomDataElement& element, const MultiCharSetDataType& characterSet);

    // ---- Module mappings ----
    // The two directions each module's one table of attributes is walked in
    // (DicomFileDataAdapterFields.h).
    class ModuleReader;
    class ModuleWriter;
    // Readers in the order Fill runs them, writers in the order the write path runs them (the same
    // order). Each visits its attributes in a fixed order and answers false only on a hard failure (a
    // broken sequence or pixel module, a back end refusing an element); a missing attribute leaves its
    // value empty and is never a failure. Writers skip what is empty and was never modified.
    bool ReadPatientRow(PatientDataRow& row);
    bool ReadStudyRow(StudyDataRow& row);
    // The common series attributes, then those of the row's series type.
    bool ReadSeriesRow(SeriesDataRow& row);
    // The common equipment attributes, then those of the row's equipment type.
    bool ReadEquipmentRow(EquipmentDataRow& row);
    // The instance (SOP common, file meta information, private custom data) and, by its category,
    // the modules that follow it; with the read flags and the first-frame index of Fill.
    bool ReadInstanceRow(InstanceDataRow& row, const std::int32_t& readFlags, const std::int32_t& firstFrame);
    bool WritePatientRow(const PatientDataRow& row);
    bool WriteStudyRow(const StudyDataRow& row);
    bool WriteSeriesRow(const SeriesDataRow& row);
    bool WriteEquipmentRow(const EquipmentDataRow& row);
    // The instance, its file meta information and custom data, then by category the modules that
    // follow it (for an image its pixel data through the adapter's encoder).
    bool WriteInstanceRow(const InstanceDataRow& row);

    // The document bytes are read only when the read flags ask for a raw block (icon or main). Every
    // document is written with an empty Concept Name Code Sequence.
    bool ReadEncapsulatedDocument(EncapsulatedDocumentDataRow& row, const std::int32_t& readFlags);
    bool WriteEncapsulatedDocument(const EncapsulatedDocumentDataRow& row);

    // The general image module, the icon, the number of frames and the main image's pixel module,
    // then the module of the image's type.
    bool ReadGeneralImage(ImageDataRow& row, const std::int32_t& readFlags, const std::int32_t& firstFrame);
    bool WriteGeneralImage(const ImageDataRow& row);
    // The maker's private image values; read only, a new file written from the row does not carry
    // them. The drawing is never longer than the bytes of its element, whatever length is stated.
    bool ReadPrivateImageValues(ImageDataRow& row);
    // The modules of the image types, of raw data and of presentation states, after the general
    // image or the instance.
    bool ReadImageTypeModule(ImageDataRow& row, const std::int32_t& readFlags);
    bool WriteImageTypeModule(const ImageDataRow& row);
    bool ReadRawDataModule(RawDataDataRow& row, const std::int32_t& readFlags);
    bool WriteRawDataModule(const RawDataDataRow& row);
    // The enhanced volume: its module, reconstructions, functional groups and acquisitions. The shared
    // pixel value transformation and frame VOI LUT stand for the image's rescale and windows, which
    // are then not written at the root.
    bool ReadXRay3DCraniofacialImageModule(XRay3DCraniofacialImageDataRow& row);
    bool WriteXRay3DCraniofacialImageModule(const XRay3DCraniofacialImageDataRow& row);
    // ---- X-ray 3D acquisition and reconstruction items ----
    // The maker's private acquisition values are written with their creator inside the item, only when
    // one of them is set; they are read from their tags whatever creator the item names.
    bool ReadXRay3DAcquisition(XRay3DCraniofacialAcquisitionDataType& value, DicomDataElement* item);
    bool WriteXRay3DAcquisition(const XRay3DCraniofacialAcquisitionDataType& value, DicomDataElement* item);
    bool ReadXRay3DReconstruction(XRay3DReconstructionDataType& value, DicomDataElement* item);
    bool WriteXRay3DReconstruction(const XRay3DReconstructionDataType& value, DicomDataElement* item);
    bool ReadSequenceItem(XRay3DCraniofacialAcquisitionDataType& value, DicomDataElement* item) {
        return ReadXRay3DAcquisition(value, item);
    }
    bool WriteSequenceItem(const XRay3DCraniofacialAcquisitionDataType& value, DicomDataElement* item) {
        return WriteXRay3DAcquisition(value, item);
    }
    bool ReadSequenceItem(XRay3DReconstructionDataType& value, DicomDataElement* item) {
        return ReadXRay3DReconstruction(value, item);
    }
    bool WriteSequenceItem(const XRay3DReconstructionDataType& value, DicomDataElement* item) {
        return WriteXRay3DReconstruction(value, item);
    }

    // ---- Functional groups of the enhanced volume ----
    using FunctionalGroups = XRay3DCraniofacialFunctionalGroupsDataType;
    // One functional-groups item: the shared macros, or those of a frame. Every sequence of the group is
    // written, holding an item only when its macro has a value.
    bool ReadFunctionalGroups(FunctionalGroups& value, DicomDataElement* item);
    bool WriteFunctionalGroups(const FunctionalGroups& value, DicomDataElement* item);
    // One macro: its sequence and first item (the item members), and the attributes of the item (the
    // content members).
    template <typename T>
    bool ReadMacroItem(const std::int32_t& id, SingleSequenceItemDataType<T>& slot, DicomDataElement* parent);
    template <typename T>
    bool WriteMacroItem(const std::int32_t& id, const SingleSequenceItemDataType<T>& slot, DicomDataElement* parent);
    bool ReadPixelMeasures(PixelMeasuresDataType& value, DicomDataElement* item);
    bool WritePixelMeasures(const PixelMeasuresDataType& value, DicomDataElement* item);
    bool ReadFrameContent(FrameContentDataType& value, DicomDataElement* item);
    bool WriteFrameContent(const FrameContentDataType& value, DicomDataElement* item);
    bool ReadPlanePosition(PlanePositionDataType& value, DicomDataElement* item);
    bool WritePlanePosition(const PlanePositionDataType& value, DicomDataElement* item);
    bool ReadPlaneOrientation(PlaneOrientationDataType& value, DicomDataElement* item);
    bool WritePlaneOrientation(const PlaneOrientationDataType& value, DicomDataElement* item);
    bool ReadFrameAnatomy(FrameAnatomyDataType& value, DicomDataElement* item);
    bool WriteFrameAnatomy(const FrameAnatomyDataType& value, DicomDataElement* item);
    bool ReadFrameVOILUT(FrameVOILUTDataType& value, DicomDataElement* item);
    bool WriteFrameVOILUT(const FrameVOILUTDataType& value, DicomDataElement* item);
    bool ReadRescale(RescaleDataType& value, DicomDataElement* item);
    bool WriteRescale(const RescaleDataType& value, DicomDataElement* item);
    bool ReadXRay3DFrameType(XRay3DFrameTypeDataType& value, DicomDataElement* item);
    bool WriteXRay3DFrameType(const XRay3DFrameTypeDataType& value, DicomDataElement* item);
    bool ReadMacroContent(PixelMeasuresDataType& v, DicomDataElement* i) { return ReadPixelMeasures(v, i); }
    bool WriteMacroContent(const PixelMeasuresDataType& v, DicomDataElement* i) { return WritePixelMeasures(v, i); }
    bool ReadMacroContent(FrameContentDataType& v, DicomDataElement* i) { return ReadFrameContent(v, i); }
    bool WriteMacroContent(const FrameContentDataType& v, DicomDataElement* i) { return WriteFrameContent(v, i); }
    bool ReadMacroContent(PlanePositionDataType& v, DicomDataElement* i) { return ReadPlanePosition(v, i); }
    bool WriteMacroContent(const PlanePositionDataType& v, DicomDataElement* i) { return WritePlanePosition(v, i); }
    bool ReadMacroContent(PlaneOrientationDataType& v, DicomDataElement* i) { return ReadPlaneOrientation(v, i); }
    bool WriteMacroContent(const PlaneOrientationDataType& v, DicomDataElement* i) {
        return WritePlaneOrientation(v, i);
    }
    bool ReadMacroContent(FrameAnatomyDataType& v, DicomDataElement* i) { return ReadFrameAnatomy(v, i); }
    bool WriteMacroContent(const FrameAnatomyDataType& v, DicomDataElement* i) { return WriteFrameAnatomy(v, i); }
    bool ReadMacroContent(FrameVOILUTDataType& v, DicomDataElement* i) { return ReadFrameVOILUT(v, i); }
    bool WriteMacroContent(const FrameVOILUTDataType& v, DicomDataElement* i) { return WriteFrameVOILUT(v, i); }
    bool ReadMacroContent(RescaleDataType& v, DicomDataElement* i) { return ReadRescale(v, i); }
    bool WriteMacroContent(const RescaleDataType& v, DicomDataElement* i) { return WriteRescale(v, i); }
    bool ReadMacroContent(XRay3DFrameTypeDataType& v, DicomDataElement* i) { return ReadXRay3DFrameType(v, i); }
    bool WriteMacroContent(const XRay3DFrameTypeDataType& v, DicomDataElement* i) {
        return WriteXRay3DFrameType(v, i);
    }
    bool ReadMacroContent(FunctionalGroups& v, DicomDataElement* i) { return ReadFunctionalGroups(v, i); }
    bool ReadSequenceItem(FunctionalGroups& v, DicomDataElement* i) { return ReadFunctionalGroups(v, i); }
    bool WriteMacroContent(const FunctionalGroups& v, DicomDataElement* i) { return WriteFunctionalGroups(v, i); }

    // The thumbnail of an image or of raw data in a new item of the Icon Image Sequence; without pixel
    // data the sequence is removed (from a file being rewritten).
    bool WriteIconImage(const ImagePixelDataType& icon);
    bool ReadPresentationStateModule(PresentationStateDataRow& row);
    bool WritePresentationStateModule(const PresentationStateDataRow& row);

    // ---- File meta information ----
    // Gives the row a fresh file meta information for a file in the transfer syntax, lets the
    // controller check the instance, and with resetCharacterSet leaves the row without a Specific
    // Character Set. False without a controller or when the check refuses the row.
    bool PrepareFileMetaInformation(InstanceDataRow& row, const TransferSyntax::Enum& transferSyntax,
                                    bool resetCharacterSet);
    // Group 0002 of the data set; the private information only with its creator UID.
    bool WriteMetaInformationElements(const DicomFileMetaInformationDataType& meta);
    bool ReadMetaInformationElements(DicomFileMetaInformationDataType& meta);

    // ---- Private custom data (only for the custom data sequence's identifier) ----
    // Every key of the sequence, with its value when loadValues; a later item of a key replaces an
    // earlier one. An item without key makes the whole sequence count as absent.
    bool ReadCustomData(const std::int32_t& id, bool loadValues, InstanceCustomDataType& customData,
                        DicomDataElement* parent);
    // The custom data of the open file stored under the key (every entry for an empty key): the key
    // must be listed in the table already.
    bool LoadCustomData(const std::int32_t& id, const std::string& key, InstanceCustomDataType& customData,
                        DicomDataElement* parent);
    // One item per key, in key order, each with its own private creator as well as the one beside
    // the sequence; nothing for a table of keys without values. False for an empty key.
    bool WriteCustomData(const std::int32_t& id, const InstanceCustomDataType& customData, DicomDataElement* parent);

    // ---- Sequences of items ----
    // Reading: one entry per item, numbered from 0; a present sequence without items leaves the value
    // empty and modified. An item that cannot be read empties the whole value.
    template <typename T>
    bool ReadSequence(const std::int32_t& id, CoreMultiDataType<T, unsigned int>& value, DicomDataElement* parent);
    // Writing: one item per entry in index order (gaps are not kept). At the top level the attribute
    // is removed first, so that a rewrite replaces its items; an empty modified value is left out of
    // the file.
    template <typename T>
    bool WriteSequence(const std::int32_t& id, const CoreMultiDataType<T, unsigned int>& value,
                       DicomDataElement* parent);

    // Items: the readers empty the value first and leave it empty when a step fails.
    bool ReadCode(CodeSequenceDataType& value, DicomDataElement* item);
    // A null code writes nothing; the coding scheme version is never written.
    bool WriteCode(const CodeSequenceDataType& value, DicomDataElement* item);
    using AnatomicModifiers = AnatomicElementDataType<AnatomicRegion>::Modifiers;
    bool ReadAnatomicElement(CodeSequenceDataType& code, AnatomicModifiers& modifiers, DicomDataElement* item);
    bool WriteAnatomicElement(const CodeSequenceDataType& code, const AnatomicModifiers& modifiers,
                              DicomDataElement* item);
    // The first item of the sequence of the identifier (the standard Anatomic Region Sequence or the
    // private one older files hold); written as the standard one only.
    bool ReadAnatomicRegion(const std::int32_t& id, AnatomicElementDataType<AnatomicRegion>& value,
                            DicomDataElement* parent);
    bool WriteAnatomicRegion(const AnatomicElementDataType<AnatomicRegion>& value, DicomDataElement* parent);
    bool ReadInstanceReference(InstanceReferenceDataType& value, DicomDataElement* item);
    bool WriteInstanceReference(const InstanceReferenceDataType& value, DicomDataElement* item);
    // The purpose of the reference from the first item of its sequence only.
    bool ReadImageReference(ImageReferenceDataType& value, DicomDataElement* item);
    bool WriteImageReference(const ImageReferenceDataType& value, DicomDataElement* item);
    bool ReadSeriesReference(SeriesReferenceDataType& value, DicomDataElement* item);
    bool WriteSeriesReference(const SeriesReferenceDataType& value, DicomDataElement* item);
    // A related series always carries its purposes of reference, an empty sequence when it has none.
    bool ReadRelatedSeries(RelatedSeriesDataType& value, DicomDataElement* item);
    bool WriteRelatedSeries(const RelatedSeriesDataType& value, DicomDataElement* item);
    // Read only: the filters are never written back.
    bool ReadPelagorFilter(PelagorFilterDataType& value, DicomDataElement* item);

    // The item reader and writer of each item type, for ReadSequence and WriteSequence.
    bool ReadSequenceItem(CodeSequenceDataType& value, DicomDataElement* item) { return ReadCode(value, item); }
    bool WriteSequenceItem(const CodeSequenceDataType& value, DicomDataElement* item) { return WriteCode(value, item); }
    bool ReadSequenceItem(AnatomicElementDataType<ToothCodeSequenceTable>& value, DicomDataElement* item);
    bool WriteSequenceItem(const AnatomicElementDataType<ToothCodeSequenceTable>& value, DicomDataElement* item);
    bool ReadSequenceItem(InstanceReferenceDataType& value, DicomDataElement* item);
    bool WriteSequenceItem(const InstanceReferenceDataType& value, DicomDataElement* item);
    bool ReadSequenceItem(ImageReferenceDataType& value, DicomDataElement* item);
    bool WriteSequenceItem(const ImageReferenceDataType& value, DicomDataElement* item);
    bool ReadSequenceItem(SeriesReferenceDataType& value, DicomDataElement* item);
    bool WriteSequenceItem(const SeriesReferenceDataType& value, DicomDataElement* item);
    bool ReadSequenceItem(RelatedSeriesDataType& value, DicomDataElement* item);
    bool WriteSequenceItem(const RelatedSeriesDataType& value, DicomDataElement* item);
    bool ReadSequenceItem(PelagorFilterDataType& value, DicomDataElement* item);

    // ---- Multi-valued texts held as plain lists of texts ----
    bool ReadTexts(const std::int32_t& id, CoreMultiDataType<WStringDataType, unsigned int>& value,
                   DicomDataElement* parent);
    bool WriteTexts(const std::int32_t& id, const CoreMultiDataType<WStringDataType, unsigned int>& value,
                    DicomDataElement* parent);
    // The private creator of the maker's block, at the top level or in an item.
    bool WritePrivateCreator(DicomDataElement* parent);
    // Cuts the bytes to the length a file states for them, never beyond the bytes there are;
    // answers the length kept.
    static std::uint32_t ClampToLength(PointerDataType& bytes, std::uint32_t length);
    // A value of a US-or-SS attribute read unsigned (from an implicit VR file) takes the sign the
    // pixel representation gives it.
    static void ApplyPixelRepresentation(NumberDataType<int>& value,
                                         const CodedNumberDataType<PixelRepresentation::Enum>& representation);

    // ---- Image pixel module ----
    // The image pixel module of an image or of its icon (in the item given as parent): the pixel
    // description, then the pixel data the read flags ask for, as one raw block and as the frames
    // from firstFrame up to, not including, frameEnd (one frame unless ReadAllFrames), then for the
    // main image its modality LUT, rescale, VOI LUTs and windows, and for both the palette. False when
    // frames are asked for and the description cannot hold them, or a frame cannot be read. Values
    // of US-or-SS attributes take the sign the pixel representation gives them.
    bool ReadImagePixelModule(ImagePixelDataType& pixels, const std::int32_t& readFlags,
                              const std::uint32_t& firstFrame, const std::uint32_t& frameEnd,
                              const TransferSyntax::Enum& transferSyntax, DicomDataElement* parent);
    // The pixel data of the module as the read flags ask (the raw block, the frames), and its look-up
    // data (the modality LUT, rescale, VOI LUTs and windows of a main image; the palette of both).
    bool ReadImagePixelData(ImagePixelDataType& pixels, const std::int32_t& readFlags,
                            const std::uint32_t& firstFrame, const std::uint32_t& frameEnd,
                            const TransferSyntax::Enum& transferSyntax, DicomDataElement* parent);
    bool ReadImagePixelLookups(ImagePixelDataType& pixels, DicomDataElement* parent);
    bool WriteImagePixelLookups(const ImagePixelDataType& pixels, DicomDataElement* parent);
    // An icon goes into a new single item of the Icon Image Sequence (which replaces the file's),
    // its frames encoded natively when the adapter's encoder is of the JPEG family; the main image
    // into the root data set, its frames through the adapter's encoder.
    bool WriteImagePixelModule(const ImagePixelDataType& pixels);
    // One LUT from an item of a LUT sequence (none: the LUT stays empty) or from the descriptor and
    // data of a palette colour; a LUT without a whole descriptor stays empty.
    bool ReadLookupTable(LUTDataType& lut, DicomDataElement* item,
                         const CodedNumberDataType<PixelRepresentation::Enum>& representation);
    bool ReadPaletteLookupTable(LUTDataType& lut, PaletteColor::Enum colour, DicomDataElement* parent,
                                const CodedNumberDataType<PixelRepresentation::Enum>& representation);
    // One item appended to the LUT sequence (the sequence alone for an empty modified LUT), or the
    // descriptor and data of a palette colour; the descriptor signed when the LUT's image is.
    bool WriteLookupTable(const std::int32_t& sequenceId, const LUTDataType& lut, DicomDataElement* parent);
    bool WritePaletteLookupTable(PaletteColor::Enum colour, const LUTDataType& lut, DicomDataElement* parent);
    // Window i from centre, width and explanation i; none when the centre and width lists differ
    // in length. Written: the centres and widths of the whole windows, no explanation.
    bool ReadWindows(VOILUTDataType& voi, DicomDataElement* parent);
    bool WriteWindows(const VOILUTDataType& voi, DicomDataElement* parent);

    // ---- Pixel data element transfer ----
    // The frames from firstFrame up to, not including, endFrame of the element into the container,
    // each frameLength bytes in a native element (one fragment each when encapsulated); a native
    // frame of several samples is split into one plane per sample when the container says planar.
    // The container takes the element's encapsulation. On failure the container is left null.
    bool ReadPixelDataFrames(const std::int32_t& id, const std::uint32_t& firstFrame, const std::uint32_t& endFrame,
                             const std::uint32_t& frameLength, FrameContainerDataType& frames,
                             DicomDataElement* parent);
    // Every frame of the container into the element through the adapter's pixel-data encoder: one
    // fragment per frame for the JPEG family, else one native value (every frame encoding to the
    // same size). Nothing is written for a null container never modified.
    bool WritePixelDataFrames(const std::int32_t& id, const FrameContainerDataType& frames, DicomDataElement* parent);
    // The same through the encoder given (null: none).
    bool WritePixelDataFrames(const std::int32_t& id, const FrameContainerDataType& frames, DicomDataElement* parent,
                              const DataTransformerModule::DataTransformerEncoder* encoder);
    // Decodes the frames read into an image or raw-data row through the decoder of the row's
    // transfer syntax; an image only when the read flags asked for frames.
    bool DecodeRowPixelData(DataRow& row, const std::int32_t& readFlags, const std::int32_t& rowAlignment,
                            const std::int32_t& interlacing);
    // Before a rewrite: the file's Pixel Data goes when the image brings frames of its own, and so
    // does every attribute listed.
    bool RemoveReplacedElements(const InstanceDataRow& row, const std::vector<std::int32_t>* ids);
    // Whether the row is an image whose frames are all there: they replace the Pixel Data of a file
    // being rewritten, and what belongs to each frame goes with them.
    static bool BringsFrames(const InstanceDataRow& row);

private:
    // Pieces of the image-type modules.
    bool ReadTubeCurrentFallBack(NumberDataType<double>& microampere);
    // The pixel spacing and its calibration where older files keep them: each value the current tags
    // left null is read from its older tag.
    bool ReadPixelSpacingFallBacks(PixelSpacingDataType& spacing,
                                   CodedStringDataType<PixelSpacingCalibrationType::Enum>& calibrationType,
                                   WStringDataType& calibrationDescription);
    bool WriteTubeCurrentInMilliampere(const NumberDataType<double>& microampere);
    bool WriteExposureTime(const NumberDataType<double>& milliseconds);
    bool ReadExtendedOrShort(std::int32_t extendedId, std::int32_t shortId, NumberDataType<int>& value);
    bool WriteIsocenterProjection(const DecimalListDataType& projection);
    bool ReadAnatomyFallBacks(AnatomicRegionDataType& region, ToothListDataType& structures);

    struct WrittenRows {
        PatientDataRow* patient = nullptr;
        StudyDataRow* study = nullptr;
        SeriesDataRow* series = nullptr;
        EquipmentDataRow* equipment = nullptr;
        InstanceDataRow* instance = nullptr;
    };
    // The write of a new file (no source) or of a rewrite.
    bool WriteRows(InstanceDataRow& row, const std::string* sourceFile, TransferSyntax::Enum requested,
                   const std::vector<int32_t>* attributesToRemove);
    bool CloneRows(InstanceDataRow& row, CorePatientDataSet& scratch, WrittenRows& rows);
    void RemoveAppendedSequences(const InstanceDataRow& row);
    // The syntax the codecs really write the row's pixel data in, for the one asked for.
    static TransferSyntax::Enum SyntaxWritten(const InstanceDataRow& row, TransferSyntax::Enum requested);
    void SetFileName(const std::string& fileName);

    // One item of the custom data sequence: its key (empty when it has none), its value cut to the
    // length it states.
    bool ReadCustomDataKey(DicomDataElement* item, std::string& key);
    bool ReadCustomDataValue(DicomDataElement* item, PointerDataType& value);

    struct FilledRows;
    // Fill while the file is open: the SOP class, the character set, the five rows made and read,
    // the pixel data decoded. Fill closes the file whatever this answers.
    bool ReadRows(CorePatientDataSet& dataSet, FilledRows& rows, const std::int32_t& readFlags,
                  const std::int32_t& firstFrame, const std::int32_t& decoderOption1,
                  const std::int32_t& decoderOption2, const SOPClass::Enum& sopClass);
    // The rows of the file when it is open (ReadRows), then the file closed and the rows merged into
    // the data set.
    bool FillRows(CorePatientDataSet& dataSet, DataCollection<InstanceDataRow*>& instances, bool opened,
                  const std::int32_t& readFlags, const std::int32_t& firstFrame, const std::int32_t& decoderOption1,
                  const std::int32_t& decoderOption2, const SOPClass::Enum& sopClass);
    // The SOP class of the open file: SOP Class UID, else by Modality, else the old unknown image.
    SOPClass::Enum ReadSOPClass();

    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
