#include "DicomFile/DicomFileDataAdapter.h"

#include <climits>

#include "DataSet/DataCollection.h"
#include "DataSet/DataElementVisitor.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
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

bool HasNoPixelData(const ImagePixelDataType& pixels) {
    return pixels.m_Frames.GetFrameCount() == 0 && pixels.m_PixelData.IsNull();
}

// An instance equal to one already in the series may only bring what the existing one lacks: the
// raw pixel block, or the icon.
bool CompleteExistingInstance(InstanceDataRow& existing, const InstanceDataRow& read,
                              std::int32_t readFlags) {
    auto* target = dynamic_cast<ImageDataRow*>(&existing);
    const auto* source = dynamic_cast<const ImageDataRow*>(&read);
    if (target == nullptr || source == nullptr) {
        return false;
    }
    bool completed = false;
    if ((readFlags & DicomFileDataAdapter::ReadPixelBlock) != 0) {
        if (!target->m_ImagePixel.m_PixelData.IsNull()) {
            return false;
        }
        target->m_ImagePixel.m_PixelData = source->m_ImagePixel.m_PixelData;
        completed = true;
    }
    if ((readFlags & (DicomFileDataAdapter::ReadIconBlock | DicomFileDataAdapter::ReadIconFrame)) != 0) {
        if (!HasNoPixelData(target->m_IconImage)) {
            return false;
        }
        target->m_IconImage = source->m_IconImage;
        completed = true;
    }
    return completed;
}

// The row of the data set equal to the one read, or else the one read once it is added; null when
// the add is refused.
template <typename RowT, typename FindT, typename AddT> RowT* ReuseOrAdd(RowT* read, FindT find, AddT add) {
    RowT* equal = nullptr;
    find(equal);
    if (equal != nullptr) {
        return equal;
    }
    return add() ? read : nullptr;
}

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

// ---- Reading ----

bool DicomFileDataAdapter::Fill(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances,
                                const std::int32_t* readFlags, const std::int32_t* frameIndex,
                                const std::int32_t* decoderOption1, const std::int32_t* decoderOption2,
                                const SOPClass::Enum* sopClass) {
    instances.Clear();
    FillOptions options;
    options.readFlags = readFlags ? *readFlags : options.readFlags;
    options.firstFrame = frameIndex ? *frameIndex : options.firstFrame;
    options.decoderOption1 = decoderOption1 ? *decoderOption1 : options.decoderOption1;
    options.decoderOption2 = decoderOption2 ? *decoderOption2 : options.decoderOption2;
    options.sopClass = sopClass ? *sopClass : options.sopClass;

    auto* patientData = dynamic_cast<CorePatientDataSet*>(&dataSet);
    if (patientData == nullptr) {
        return false;
    }
    FilledRows rows;
    const bool read = Open(OpenForReading, std::string()) &&
                      ReadRows(*patientData, rows, options.readFlags, options.firstFrame,
                               options.decoderOption1, options.decoderOption2, options.sopClass);
    // Closed on every path, so that no file stays open between calls.
    const bool closed = Close(nullptr);
    if (!read || !closed) {
        return false;
    }
    InstanceDataRow* kept = nullptr;
    if (!MergeRows(*patientData, rows, options.readFlags, kept)) {
        return false;
    }
    instances.Add(kept);
    return true;
}

bool DicomFileDataAdapter::Fill(DataSet& dataSet) {
    if (dataSet.GetDataSetType() != DataSetType::Patient) {
        return false;
    }
    DataCollection<InstanceDataRow*> instances;
    const std::int32_t flags = 0;
    const std::int32_t frame = 0;
    const std::int32_t option1 = 1;
    const std::int32_t option2 = 0;
    const SOPClass::Enum sopClass = SOPClass::Unknown;
    return Fill(dataSet, instances, &flags, &frame, &option1, &option2, &sopClass);
}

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
    if (!characterSet.IsNull()) {
        SetCharacterSet(characterSet);
    }
    return true;
}

bool DicomFileDataAdapter::ReadRows(CorePatientDataSet& dataSet, FilledRows& rows,
                                    const std::int32_t& readFlags, const std::int32_t& firstFrame,
                                    const std::int32_t& decoderOption1, const std::int32_t& decoderOption2,
                                    const SOPClass::Enum& sopClass) {
    const SOPClass::Enum instanceClass = sopClass != SOPClass::Unknown ? sopClass : ReadSOPClass();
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
    return ReadPatientRow(*rows.patient) && ReadStudyRow(*rows.study) && ReadSeriesRow(*rows.series) &&
           ReadEquipmentRow(*rows.equipment) && ReadInstanceRow(*rows.instance, readFlags, firstFrame) &&
           DecodeRowPixelData(*rows.instance, readFlags, decoderOption1, decoderOption2);
}

bool DicomFileDataAdapter::MergeRows(CorePatientDataSet& dataSet, FilledRows& rows,
                                     const std::int32_t& readFlags, InstanceDataRow*& kept) {
    PatientDataRow* patient = ReuseOrAdd(
        rows.patient, [&](PatientDataRow*& equal) { dataSet.FindPatient(rows.patient, equal); },
        [&] { return dataSet.AddPatient(rows.patient); });
    StudyDataRow* study =
        patient
            ? ReuseOrAdd(
                  rows.study, [&](StudyDataRow*& equal) { dataSet.FindStudy(patient, rows.study, equal); },
                  [&] { return dataSet.AddStudy(patient, rows.study); })
            : nullptr;
    SeriesDataRow* series =
        study
            ? ReuseOrAdd(
                  rows.series, [&](SeriesDataRow*& equal) { dataSet.FindSeries(study, rows.series, equal); },
                  [&] { return dataSet.AddSeries(study, rows.series); })
            : nullptr;
    if (series == nullptr) {
        return false;
    }
    // The series' equipment stands as it is; the one read is used only when the series has none.
    EquipmentDataRow* equipment = nullptr;
    if ((!dataSet.GetEquipment(series, equipment) || equipment == nullptr) &&
        !dataSet.AddEquipment(series, rows.equipment)) {
        return false;
    }
    InstanceDataRow* equal = nullptr;
    dataSet.FindInstance(series, rows.instance, equal);
    if (equal != nullptr) {
        kept = equal;
        return CompleteExistingInstance(*equal, *rows.instance, readFlags);
    }
    kept = rows.instance;
    return dataSet.AddInstance(series, rows.instance);
}

bool DicomFileDataAdapter::LoadCustomData(InstanceDataRow* row, const std::string& key) {
    // Only keys the row already lists are loaded: for any other the file is not opened at all.
    if (row == nullptr || row->m_CustomData.Count() == 0 ||
        (!key.empty() && !row->m_CustomData.Contains(key))) {
        return false;
    }
    const bool loaded = Open(OpenForReading, std::string()) &&
                        LoadCustomData(DicomAttributeId::VantelCustomData, key, row->m_CustomData, nullptr);
    const bool closed = Close(nullptr);
    return loaded && closed;
}

bool DicomFileDataAdapter::ForEachElement(DataElementVisitor& visitor) {
    if (!Open(OpenForReading, std::string())) {
        Close(nullptr);
        return false;
    }
    MultiCharSetDataType characterSet(CharSet::DefaultRepertoire);
    bool goOn = true;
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
    return Open(OpenForReading, std::string()) && ReadCharacterSet();
}

bool DicomFileDataAdapter::ReadStoredFrame(ImagePixelDataType& pixels, const std::uint32_t& frameIndex,
                                           const TransferSyntax::Enum& transferSyntax) {
    return frameIndex < std::uint32_t(INT32_MAX) &&
           ReadImagePixelData(pixels, ReadOneFrame, frameIndex, frameIndex + 1, transferSyntax, nullptr);
}

bool DicomFileDataAdapter::ReadFrames(ImageDataRow& row, const std::int32_t& part,
                                      const std::uint32_t& frameIndex, const std::int32_t& decoderOption1,
                                      const std::int32_t& decoderOption2) {
    if ((part != ReadOneFrame && part != ReadIconFrame) || frameIndex > std::uint32_t(INT32_MAX)) {
        return false;
    }
    // The main image's frames, or the icon's.
    auto framesOf = [&part](ImageDataRow& image) -> FrameContainerDataType& {
        return part == ReadOneFrame ? image.m_ImagePixel.m_Frames : image.m_IconImage.m_Frames;
    };
    PatientDataSet scratch;
    ImageDataRow* image = nullptr;
    bool read = Open(OpenForReading, std::string()) && ReadCharacterSet();
    if (read) {
        image = dynamic_cast<ImageDataRow*>(scratch.NewInstanceRow(SOPClass::UnknownImageStorage));
        read = image != nullptr && ReadInstanceRow(*image, part, static_cast<std::int32_t>(frameIndex));
    }
    if (read) {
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
    return FindElement(id, nullptr, 0);
}

std::unique_ptr<DicomDataElement> DicomFileDataAdapter::FindItem(const std::int32_t& id,
                                                                 DicomDataElement* parent,
                                                                 const std::uint32_t& itemIndex) {
    std::unique_ptr<DicomDataElement> sequence = FindElement(id, parent, 0);
    return sequence ? GetItem(sequence.get(), itemIndex) : nullptr;
}

bool DicomFileDataAdapter::RemoveElement(const std::int32_t&) {
    return true;
}

bool DicomFileDataAdapter::RemoveTag(const std::uint32_t&) {
    return true;
}

std::unique_ptr<DicomDataElement> DicomFileDataAdapter::AddRootElement(const std::int32_t& id) {
    return AddElement(id, nullptr, false, 0);
}

bool DicomFileDataAdapter::IsEncapsulated(DicomDataElement*) {
    return false;
}

void DicomFileDataAdapter::GiveCharacterSet(DicomDataElement& element,
                                            const MultiCharSetDataType& characterSet) {
    element.SpecificCharacterSet = characterSet;
    // The codec keeps its own copy for encoding: bind it again so that it takes the new one.
    element.GetCodec().SetElement(&element);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
