#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/PointerDataType.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/TransferSyntax.h"
#include "DicomCodec/DicomDataElement.h"
#include "DicomFile/DicomDataAdapter.h"

namespace Orvane {
namespace DataModule {
class CorePatientDataSet;
class DataRow;
class EquipmentDataRow;
class FrameContainerDataType;
class ImageDataRow;
class ImagePixelDataType;
class InstanceCustomDataType;
class PatientDataRow;
class SeriesDataRow;
class StudyDataRow;
namespace DataAdapterModule {
namespace DicomCodecModule {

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
    // The header of the file into a patient data set; false for a data set of another kind.
    bool Fill(DataSet& dataSet) override;
    // The custom data stored under the key (every entry for an empty key) into the row.
    bool LoadCustomData(InstanceDataRow* row, const std::string& key) override;
    // Every element of the file, depth first, with the marks of its sequences and items; texts decode
    // in the Specific Character Set met last on the way. False when the visitor stopped the walk.
    bool ForEachElement(DataElementVisitor& visitor) override;
    bool SelectController(InstanceDataRow& row, const TransferSyntax::Enum* transferSyntax) override;

    // One frame of the file (part ReadOneFrame for the main image, ReadIconFrame for the icon) into
    // the caller's row, replacing the frame of that number there; the row takes the pixel buffers.
    // False, without touching the file, for any other part.
    bool ReadFrames(ImageDataRow& row, const std::int32_t& part, const std::uint32_t& frameIndex,
                    const std::int32_t& decoderOption1, const std::int32_t& decoderOption2);
    // Opens the file for reading and takes its character set, leaving it open for the caller's own
    // element readers; the caller's Close, or the adapter's end, releases it.
    bool OpenWithCharacterSet();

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
    bool ReadFrameBytes(const std::int32_t& id, const std::uint32_t& frameNumber,
                        const std::uint32_t& frameLength, PointerDataType& value, DicomDataElement* parent);

    const std::string& GetFileName() const;
    // The mode of the last Open; OpenForReading after construction.
    std::int32_t GetOpenMode() const;

protected:
    void SetOpenMode(const std::int32_t& mode);
    // Specific Character Set of the open file becomes the adapter's character set when the file
    // has one; otherwise the adapter keeps the one it had.
    bool ReadCharacterSet();
    // Hands the element a character set for its texts, in both directions.
    static void GiveCharacterSet(DicomDataElement& element, const MultiCharSetDataType& characterSet);

    // ---- Module mappings, in the order Fill runs them; each answers false on a hard failure ----
    bool ReadPatientRow(PatientDataRow& row);
    bool ReadStudyRow(StudyDataRow& row);
    bool ReadSeriesRow(SeriesDataRow& row);
    bool ReadEquipmentRow(EquipmentDataRow& row);
    // The instance and, by its category, the modules that follow it; with the read flags and the
    // first-frame index of Fill.
    bool ReadInstanceRow(InstanceDataRow& row, const std::int32_t& readFlags, const std::int32_t& firstFrame);
    // The image pixel module of an image or of its icon (in the item given as parent): the pixel
    // description, then the pixel data the read flags ask for, as one raw block and as the frames
    // from firstFrame up to, not including, frameEnd (one frame unless ReadAllFrames). The LUTs and
    // windows are not read here. False when frames are asked for and the description cannot hold
    // them, or a frame cannot be read.
    bool ReadImagePixelModule(ImagePixelDataType& pixels, const std::int32_t& readFlags,
                              const std::uint32_t& firstFrame, const std::uint32_t& frameEnd,
                              const TransferSyntax::Enum& transferSyntax, DicomDataElement* parent);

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
    // Decodes the frames read into an image or raw-data row through the decoder of the row's
    // transfer syntax; an image only when the read flags asked for frames.
    bool DecodeRowPixelData(DataRow& row, const std::int32_t& readFlags, const std::int32_t& rowAlignment,
                            const std::int32_t& interlacing);
    // Before a rewrite: the file's Pixel Data goes when the image brings frames of its own, and so
    // does every attribute listed.
    bool RemoveReplacedElements(const InstanceDataRow& row, const std::vector<std::int32_t>* ids);
    // The custom data of the open file stored under the key (every entry for an empty key).
    bool LoadCustomData(const std::int32_t& id, const std::string& key, InstanceCustomDataType& customData,
                        DicomDataElement* parent);

private:
    struct FilledRows;
    // Fill while the file is open: the SOP class, the character set, the five rows made and read,
    // the pixel data decoded. Fill closes the file whatever this answers.
    bool ReadRows(CorePatientDataSet& dataSet, FilledRows& rows, const std::int32_t& readFlags,
                  const std::int32_t& firstFrame, const std::int32_t& decoderOption1,
                  const std::int32_t& decoderOption2, const SOPClass::Enum& sopClass);
    // The rows read into the data set, reusing an equal patient, study and series and the series'
    // equipment; kept is the instance row used, the new one or the equal one it completed.
    bool MergeRows(CorePatientDataSet& dataSet, FilledRows& rows, const std::int32_t& readFlags,
                   InstanceDataRow*& kept);
    // The SOP class of the open file: SOP Class UID, else by Modality, else the old unknown image.
    SOPClass::Enum ReadSOPClass();

    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
