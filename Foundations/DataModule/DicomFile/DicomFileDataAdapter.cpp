/*
 * Reads one DICOM file into patient, study, series, equipment and instance rows, and offers
 * narrower reads of single frames, custom data or the bare elements. The full read opens the file,
 * settles the SOP class and character set, fills five unattached rows, closes the file, and then
 * merges the rows into the data set. OpenWithCharacterSet and FillOpened split that path in two,
 * with a flag telling the second that the first left the file open. Parsing and decoding are left
 * to a back end, for which simple defaults stand at the end. Failures come back as false, with
 * details in the adapter's error where some were recorded.
 */
#include "DicomFile/DicomFileDataAdapter.h"

#include <climits>

#include "DataSet/DataCollection.h"
#include "DataSet/DataElementVisitor.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/MergeInstanceHierarchy.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/Modality.h"
#include "DicomCodec/DicomDataElementCodec.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {

// What Fill reads and how it decodes, the null pointers of its caller read as the short Fill's.
struct FillOptions {
    std::int32_t readFlags = 0;
    std::int32_t firstFrame = 0;
    std::int32_t decoderOption1 = 1;
    std::int32_t decoderOption2 = 0;
    SOPClass::Enum sopClass = SOPClass::Unknown;
};

} // namespace

// The five rows one file gives, made by the data set but in no relation yet.
struct DicomFileDataAdapter::FilledRows {
    PatientDataRow* patient = nullptr;
    StudyDataRow* study = nullptr;
    SeriesDataRow* series = nullptr;
    EquipmentDataRow* equipment = nullptr;
    InstanceDataRow* instance = nullptr;
};

struct DicomFileDataAdapter::Impl {
    std::string fileName;
    std::int32_t openMode = OpenForReading;
    // OpenWithCharacterSet opened the file and FillOpened has not taken it yet.
    bool leftOpen = false;
    // The flags, not the identities, tell whether an identity was ever set: "required" is the file
    // the caller demands, "identified" the one reported as read.
    bool required = false;
    FileHeadCache::Identity requiredFile;
    bool identified = false;
    FileHeadCache::Identity fileRead;
};

DicomFileDataAdapter::DicomFileDataAdapter(const std::string& fileName) : m_Impl(std::make_unique<Impl>()) {
    m_Impl->fileName = fileName;
}

DicomFileDataAdapter::~DicomFileDataAdapter() = default;

const std::string& DicomFileDataAdapter::GetFileName() const {
    return m_Impl->fileName;
}

void DicomFileDataAdapter::SetFileName(const std::string& fileName) {
    m_Impl->fileName = fileName;
}

std::int32_t DicomFileDataAdapter::GetOpenMode() const {
    return m_Impl->openMode;
}

void DicomFileDataAdapter::SetOpenMode(const std::int32_t& mode) {
    m_Impl->openMode = mode;
}

// Stays in force for the adapter's later reads; a further call replaces the identity, and nothing
// here lifts the demand.
void DicomFileDataAdapter::RequireFile(const FileHeadCache::Identity& identity) {
    m_Impl->required = true;
    m_Impl->requiredFile = identity;
}

// Null until RequireFile was called. The pointer leads into the adapter's own state, so it must
// not outlive the adapter, and a later RequireFile changes what it points to.
const FileHeadCache::Identity* DicomFileDataAdapter::GetRequiredFile() const {
    return m_Impl->required ? &m_Impl->requiredFile : nullptr;
}

// On false the caller's identity is left as it was.
bool DicomFileDataAdapter::GetFileIdentity(FileHeadCache::Identity& identity) const {
    if (m_Impl->identified)
        identity = m_Impl->fileRead;
    return m_Impl->identified;
}

void DicomFileDataAdapter::SetFileIdentity(const FileHeadCache::Identity& identity) {
    m_Impl->identified = true;
    m_Impl->fileRead = identity;
}

// The answer of a back end that does not watch its file; TellFileFault then records nothing and
// returns false.
FileInputDataStream::Fault DicomFileDataAdapter::GetFileFault() const {
    return FileInputDataStream::Fault::None;
}

// Turns a fault of the file into the adapter's error and answers whether there was one. It has to
// come after the read: Fill and the frame reads reset the error when they start.
bool DicomFileDataAdapter::TellFileFault() {
    const FileInputDataStream::Fault fault = GetFileFault();
    if (fault == FileInputDataStream::Fault::None)
        return false;
    GetError().Set(FileChanged, 0,
                   DescribeChangedFile(GetFileName(), fault == FileInputDataStream::Fault::Gone));
    return true;
}

std::string DicomFileDataAdapter::DescribeChangedFile(const std::string& fileName, bool gone) {
    return "The DICOM file " + fileName +
           (gone ? " is gone: it was removed while the volume was opened"
                 : " changed while the volume was opened");
}

// ---- Reading ----

bool DicomFileDataAdapter::Fill(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances,
                                const std::int32_t* readFlags, const std::int32_t* frameIndex,
                                const std::int32_t* decoderOption1, const std::int32_t* decoderOption2,
                                const SOPClass::Enum* sopClass) {
    instances.Clear();
    // A failure of this read is told by this read alone.
    GetError().Reset();
    FillOptions options;
    // Each null pointer keeps the default: a call with just a frame index of 5 reads with flags 0,
    // frame 5, decoder options 1 and 0, and the class found in the file.
    options.readFlags = readFlags ? *readFlags : options.readFlags;
    options.firstFrame = frameIndex ? *frameIndex : options.firstFrame;
    options.decoderOption1 = decoderOption1 ? *decoderOption1 : options.decoderOption1;
    options.decoderOption2 = decoderOption2 ? *decoderOption2 : options.decoderOption2;
    options.sopClass = sopClass ? *sopClass : options.sopClass;

    // This read opens and closes the file itself, so a later FillOpened must not believe that
    // OpenWithCharacterSet has left it open.
    m_Impl->leftOpen = false;
    auto* patientData = dynamic_cast<CorePatientDataSet*>(&dataSet);
    if (patientData == nullptr) {
        return false;
    }
    // The result is handed on rather than tested here, so that FillRows closes after a failed Open
    // too.
    const bool opened = Open(OpenForReading, std::string());
    return FillRows(*patientData, instances, opened, options.readFlags, options.firstFrame, options.decoderOption1,
                    options.decoderOption2, options.sopClass);
}

// Second half of a split read, valid once after a successful OpenWithCharacterSet. Unlike Fill it
// does not reset the error, so what the opening recorded is kept.
bool DicomFileDataAdapter::FillOpened(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances,
                                      const std::int32_t& readFlags, const SOPClass::Enum& sopClass) {
    instances.Clear();
    const bool opened = m_Impl->leftOpen;
    // Taken down before anything can fail: a second call without a new opening then reads nothing
    // and answers false.
    m_Impl->leftOpen = false;
    auto* patientData = dynamic_cast<CorePatientDataSet*>(&dataSet);
    if (patientData == nullptr) {
        // The flag is already down, so no later call would take over the open file; it has to be
        // closed here.
        Close(nullptr);
        return false;
    }
    // Frame 0 and decoder options 1 and 0 are the same defaults that Fill uses.
    return FillRows(*patientData, instances, opened, readFlags, 0, 1, 0, sopClass);
}

bool DicomFileDataAdapter::FillRows(CorePatientDataSet& dataSet, DataCollection<InstanceDataRow*>& instances,
                                    bool opened, const std::int32_t& readFlags, const std::int32_t& firstFrame,
                                    const std::int32_t& decoderOption1, const std::int32_t& decoderOption2,
                                    const SOPClass::Enum& sopClass) {
    FilledRows rows;
    const bool read =
        opened && ReadRows(dataSet, rows, readFlags, firstFrame, decoderOption1, decoderOption2, sopClass);
    // Closed on every path, so that no file stays open between calls.
    const bool closed = Close(nullptr);
    // The merge is the first step that relates the rows to the data set, so a failed read or close
    // leaves the patients already held without new relations.
    if (!read || !closed) {
        return false;
    }
    // The read flags name what an equal instance already held may take from the one read.
    return MergeInstanceHierarchy(dataSet, instances, rows.patient, rows.study, rows.series, rows.equipment,
                                  rows.instance, readFlags);
}

bool DicomFileDataAdapter::Fill(DataSet& dataSet) {
    // Tests the kind the set reports; its C++ type is tested by the long Fill.
    if (dataSet.GetDataSetType() != DataSetType::Patient) {
        return false;
    }
    // Needed by the long Fill for its answer and dropped afterwards; the caller finds the instance
    // through the data set.
    DataCollection<InstanceDataRow*> instances;
    const std::int32_t flags = 0;
    const std::int32_t frame = 0;
    const std::int32_t option1 = 1;
    const std::int32_t option2 = 0;
    const SOPClass::Enum sopClass = SOPClass::Unknown;
    return Fill(dataSet, instances, &flags, &frame, &option1, &option2, &sopClass);
}

// Prefers the SOP Class UID and otherwise derives a class from the modality: a file without the
// UID but with modality CT gets what FromModality gives for CT. With neither, FromModality is
// asked for Unknown.
SOPClass::Enum DicomFileDataAdapter::ReadSOPClass() {
    CodedStringDataType<SOPClass::Enum> sopClass;
    ReadElementValue(DicomAttributeId::SOPClassUID, sopClass, nullptr);
    if (!sopClass.IsNull()) {
        return sopClass.GetValue();
    }
    CodedStringDataType<Modality::Enum> modality;
    ReadElementValue(DicomAttributeId::Modality, modality, nullptr);
    return SOPClass::FromModality(modality.IsNull() ? Modality::Unknown : modality.GetValue());
}

bool DicomFileDataAdapter::ReadCharacterSet() {
    MultiCharSetDataType characterSet;
    ReadElementValue(DicomAttributeId::SpecificCharacterSet, characterSet, nullptr);
    // A file that names no character set is no failure: the set already in force stays.
    if (!characterSet.IsNull()) {
        SetCharacterSet(characterSet);
    }
    return true;
}

bool DicomFileDataAdapter::ReadRows(CorePatientDataSet& dataSet, FilledRows& rows,
                                    const std::int32_t& readFlags, const std::int32_t& firstFrame,
                                    const std::int32_t& decoderOption1, const std::int32_t& decoderOption2,
                                    const SOPClass::Enum& sopClass) {
    // A class given by the caller wins, and the file's own is then not read. It must be settled
    // first, because the series, equipment and instance rows are made for it.
    const SOPClass::Enum instanceClass = sopClass != SOPClass::Unknown ? sopClass : ReadSOPClass();
    // Comes before the rows are read, since their texts are decoded with this character set.
    if (!ReadCharacterSet()) {
        return false;
    }
    rows.patient = dataSet.NewPatientRow();
    rows.study = dataSet.NewStudyRow();
    rows.series = dataSet.NewSeriesRow(instanceClass);
    rows.equipment = dataSet.NewEquipmentRow(instanceClass);
    rows.instance = dataSet.NewInstanceRow(instanceClass);
    if (!rows.patient || !rows.study || !rows.series || !rows.equipment || !rows.instance) {
        return false;
    }
    // The instance row must be read before its pixels are decoded, as decoding works on what that
    // read put into the row. The first step that fails ends the read.
    return ReadPatientRow(*rows.patient) && ReadStudyRow(*rows.study) && ReadSeriesRow(*rows.series) &&
           ReadEquipmentRow(*rows.equipment) && ReadInstanceRow(*rows.instance, readFlags, firstFrame) &&
           DecodeRowPixelData(*rows.instance, readFlags, decoderOption1, decoderOption2);
}

bool DicomFileDataAdapter::LoadCustomData(InstanceDataRow* row, const std::string& key) {
    // Only keys the row already lists are loaded: for any other the file is not opened at all.
    if (row == nullptr || row->m_CustomData.Count() == 0 ||
        (!key.empty() && !row->m_CustomData.Contains(key))) {
        return false;
    }
    // The overload called here does the loading from the open file, straight into the row's own
    // custom data.
    const bool loaded = Open(OpenForReading, std::string()) &&
                        LoadCustomData(DicomAttributeId::VantelCustomData, key, row->m_CustomData, nullptr);
    const bool closed = Close(nullptr);
    return loaded && closed;
}

// Hands the file's elements to the visitor in file order, each with the character set in force at
// its place. False means that the file could not be opened or closed, or that the visitor stopped
// the walk; a file without elements counts as success.
bool DicomFileDataAdapter::ForEachElement(DataElementVisitor& visitor) {
    if (!Open(OpenForReading, std::string())) {
        // Closed after a failed Open as well, so that nothing it may have acquired is kept.
        Close(nullptr);
        return false;
    }
    // Holds until a Specific Character Set element is met; elements before it keep the default
    // repertoire, and those after it get the set it names.
    MultiCharSetDataType characterSet(CharSet::DefaultRepertoire);
    bool goOn = true;
    // The step to the next element runs before the visitor's answer is tested, so one more element
    // is fetched after a refusal but not shown to the visitor.
    for (DicomDataElement* element = FirstElement(); element != nullptr && goOn; element = NextElement()) {
        if (element->Id == DicomAttributeId::SpecificCharacterSet) {
            characterSet = element->GetCodec().DecodeCharSets();
        } else {
            GiveCharacterSet(*element, characterSet);
        }
        goOn = visitor.Visit(*element);
    }
    const bool closed = Close(nullptr);
    return goOn && closed;
}

bool DicomFileDataAdapter::OpenWithCharacterSet() {
    // On success the file deliberately stays open, and the caller owes either FillOpened, which
    // closes it, or a Close.
    m_Impl->leftOpen = Open(OpenForReading, std::string()) && ReadCharacterSet();
    return m_Impl->leftOpen;
}

bool DicomFileDataAdapter::ReadStoredFrame(ImagePixelDataType& pixels, const std::uint32_t& frameIndex,
                                           const TransferSyntax::Enum& transferSyntax) {
    GetError().Reset();
    // The frame is asked for as a range whose end is exclusive: frame 7 is 7 to 8. The strict
    // bound keeps that end within a signed 32-bit number, the greatest index allowed being
    // 2147483646. This method neither opens nor closes the file.
    return frameIndex < std::uint32_t(INT32_MAX) &&
           ReadImagePixelData(pixels, ReadOneFrame, frameIndex, frameIndex + 1, transferSyntax, nullptr);
}

bool DicomFileDataAdapter::ReadFrames(ImageDataRow& row, const std::int32_t& part,
                                      const std::uint32_t& frameIndex, const std::int32_t& decoderOption1,
                                      const std::int32_t& decoderOption2) {
    GetError().Reset();
    // Here the index itself is passed on as a signed 32-bit number, with no end beside it, so
    // INT32_MAX is still allowed. Just one part can be asked for, a main frame or an icon frame;
    // combined flags are refused.
    if ((part != ReadOneFrame && part != ReadIconFrame) || frameIndex > std::uint32_t(INT32_MAX)) {
        return false;
    }
    // The main image's frames, or the icon's.
    auto framesOf = [&part](ImageDataRow& image) -> FrameContainerDataType& {
        return part == ReadOneFrame ? image.m_ImagePixel.m_Frames : image.m_IconImage.m_Frames;
    };
    // Everything is read into a row of this temporary data set, so the caller's row stays
    // untouched unless reading, decoding and closing have all succeeded.
    PatientDataSet scratch;
    ImageDataRow* image = nullptr;
    bool read = Open(OpenForReading, std::string()) && ReadCharacterSet();
    if (read) {
        image = dynamic_cast<ImageDataRow*>(scratch.NewInstanceRow(SOPClass::UnknownImageStorage));
        read = image != nullptr && ReadInstanceRow(*image, part, static_cast<std::int32_t>(frameIndex));
    }
    if (read) {
        // The frame must be there and complete before it is decoded; a file cut off inside the
        // frame makes the call fail instead of giving part of an image.
        const FrameContainerDataType::Frame* frame = framesOf(*image).GetFrame(frameIndex);
        read = frame != nullptr && !frame->IsIncomplete() &&
               DecodeRowPixelData(*image, part, decoderOption1, decoderOption2);
    }
    const bool closed = Close(nullptr);
    if (!read || !closed) {
        return false;
    }
    // The caller's frames share the decoded buffers (replacing frames of the same numbers, the
    // others staying); the scratch row lets go of them when it goes, which leaves the caller's row
    // their only owner.
    framesOf(row).CopyFrom(framesOf(*image), -1);
    return true;
}

// ---- Back-end defaults ----

std::unique_ptr<DicomDataElement> DicomFileDataAdapter::FindRootElement(const std::int32_t& id) {
    // A null parent stands for the root of the data set, and 0 is the item index passed with it.
    return FindElement(id, nullptr, 0);
}

std::unique_ptr<DicomDataElement> DicomFileDataAdapter::FindItem(const std::int32_t& id,
                                                                 DicomDataElement* parent,
                                                                 const std::uint32_t& itemIndex) {
    // An item is reached in two steps, the sequence by its attribute and then the item by its
    // index; without the sequence the answer is null.
    std::unique_ptr<DicomDataElement> sequence = FindElement(id, parent, 0);
    return sequence ? GetItem(sequence.get(), itemIndex) : nullptr;
}

bool DicomFileDataAdapter::RemoveElement(const std::int32_t&) {
    // The default removes nothing and still answers true, so true is no proof that the element is
    // gone unless the back end overrides this.
    return true;
}

bool DicomFileDataAdapter::RemoveTag(const std::uint32_t&) {
    return true;
}

std::unique_ptr<DicomDataElement> DicomFileDataAdapter::AddRootElement(const std::int32_t& id) {
    return AddElement(id, nullptr, false, 0);
}

bool DicomFileDataAdapter::IsEncapsulated(DicomDataElement*) {
    // Unless a back end says otherwise, no element counts as encapsulated.
    return false;
}

void DicomFileDataAdapter::GiveCharacterSet(DicomDataElement& element,
                                            const MultiCharSetDataType& characterSet) {
    // Must be set before the codec is bound again below, or the codec would copy the old character
    // set.
    element.SpecificCharacterSet = characterSet;
    // The codec keeps its own copy for encoding: bind it again so that it takes the new one.
    element.GetCodec().SetElement(&element);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
