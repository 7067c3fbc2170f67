// The write path of the file adapter: the controller and pixel encoder of an instance, the checks on
// copies of its rows, the report of what the checks repaired, and the module writers in order.
#include "DicomFile/DicomFileDataAdapter.h"

#include <string>

#include "DataSet/CorePatientDataSet.h"
#include "DataSet/DataCollection.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/DataSetType.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "Common/PathFunctions.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataTypes/ImagePixelDataType.h"
#include "DicomFile/DataTransformerEncoder.h"
#include "DicomFile/DicomFileDataController.h"
#include "DicomFile/DicomFileDataControllerFactory.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

namespace {

// The report beside a written file: one error per line, its fields separated by tabs.
const std::string ReportLineSeparator = "\n";
const std::string ReportFieldSeparator = "\t";

bool IsNonAscii(const std::string& utf8) {
    for (const char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

// Whether the names and descriptions of the rows hold characters the default repertoire lacks.
bool NeedsSpecificCharacterSet(const PatientDataRow& patient, const StudyDataRow& study, const SeriesDataRow& series,
                               const EquipmentDataRow& equipment) {
    const MultiCharSetDataType utf8(CharSet::ISO_IR_192);
    const PersonNameDataType* names[] = {&patient.m_PatientName, &study.m_ReferringPhysicianName};
    for (const PersonNameDataType* name : names) {
        if (!name->IsNull() && IsNonAscii(name->ToCharSetString(utf8))) {
            return true;
        }
    }
    const WStringDataType* texts[] = {&patient.m_PatientID,        &study.m_StudyDescription,
                                      &study.m_StudyID,            &series.m_SeriesDescription,
                                      &equipment.m_InstitutionName, &equipment.m_Manufacturer};
    for (const WStringDataType* text : texts) {
        if (!text->IsNull() && IsNonAscii(text->GetValue(Encoding::UTF8))) {
            return true;
        }
    }
    return false;
}

// The bits a frame's samples take in a JPEG stream.
int JpegPrecision(const ImagePixelDataType& pixels) {
    if (!pixels.m_BitsStored.IsNull()) {
        return pixels.m_BitsStored.GetValue();
    }
    return pixels.m_BitsAllocated.IsNull() ? 8 : pixels.m_BitsAllocated.GetValue();
}

} // namespace

// The file is labelled with what its pixel data really are: the JPEG codec writes 9 to 12 bits with
// the extended process and more than 12 bits only losslessly (first-order prediction), and no
// deflated stream is written (the data set goes out plain).
TransferSyntax::Enum DicomFileDataAdapter::SyntaxWritten(const InstanceDataRow& row, TransferSyntax::Enum requested) {
    if (requested == TransferSyntax::DeflatedExplicitVRLittleEndian) {
        return TransferSyntax::ExplicitVRLittleEndian;
    }
    const ImagePixelDataType* pixels = nullptr;
    if (const auto* image = dynamic_cast<const ImageDataRow*>(&row)) {
        pixels = &image->m_ImagePixel;
    }
    if (pixels == nullptr || pixels->IsNull()) {
        return requested;
    }
    const int precision = JpegPrecision(*pixels);
    if ((requested == TransferSyntax::JPEGBaseline_Process1 || requested == TransferSyntax::JPEGExtended_Process2_4) &&
        precision > 12) {
        return TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14;
    }
    if (requested == TransferSyntax::JPEGBaseline_Process1 && precision > 8) {
        return TransferSyntax::JPEGExtended_Process2_4;
    }
    return requested;
}

bool DicomFileDataAdapter::SelectController(InstanceDataRow& row, const TransferSyntax::Enum* transferSyntax) {
    DicomDataAdapter::ResetInstanceState();
    const TransferSyntax::Enum syntax = transferSyntax != nullptr ? *transferSyntax : TransferSyntax::Unknown;
    const bool pixelData = row.IsOfCategory(DataRowCategory::Image) || row.IsOfCategory(DataRowCategory::RawData);
    const bool controllerOnly =
        row.IsOfCategory(DataRowCategory::EncapsulatedDocument) || row.IsOfCategory(DataRowCategory::PresentationState);
    if (!pixelData && !controllerOnly) {
        return false;
    }
    SetController(DicomFileDataControllerFactory().Create(row.GetSOPClass()));
    if (controllerOnly) {
        return GetController() != nullptr;
    }
    std::unique_ptr<DataTransformerModule::DataTransformerEncoder> encoder =
        DataTransformerModule::DataTransformerEncoder::CreateForRow(row, syntax);
    const bool found = encoder != nullptr;
    SetTransformer(std::move(encoder));
    return found;
}

// The five rows of the instance cloned into the scratch data set and linked there as in the
// caller's, so that a check of the instance reaches the series it belongs to.
bool DicomFileDataAdapter::CloneRows(InstanceDataRow& row, CorePatientDataSet& scratch, WrittenRows& rows) {
    auto* source = dynamic_cast<CorePatientDataSet*>(row.GetDataSet());
    if (source == nullptr ||
        (source->GetDataSetType() != DataSetType::Patient && source->GetDataSetType() != DataSetType::Transfer)) {
        return false;
    }
    SeriesDataRow* series = nullptr;
    EquipmentDataRow* equipment = nullptr;
    StudyDataRow* study = nullptr;
    PatientDataRow* patient = nullptr;
    if (!source->GetSeries(&row, series) || series == nullptr || !source->GetEquipment(series, equipment) ||
        equipment == nullptr || !source->GetStudy(series, study) || study == nullptr ||
        !source->GetPatient(study, patient) || patient == nullptr) {
        return false;
    }
    rows.instance = scratch.CloneInstanceRow(&row);
    rows.series = scratch.CloneSeriesRow(series);
    rows.equipment = scratch.CloneEquipmentRow(equipment);
    rows.study = scratch.CloneStudyRow(study);
    rows.patient = scratch.ClonePatientRow(patient);
    // A copy made for the SOP class may be of a richer class than the caller's row (a plain series
    // given a document's SOP class): it would pass checks the caller's row fails.
    const bool sameClasses = rows.instance != nullptr && rows.series != nullptr && rows.equipment != nullptr &&
                             rows.instance->GetRowType() == row.GetRowType() &&
                             rows.series->GetRowType() == series->GetRowType() &&
                             rows.equipment->GetRowType() == equipment->GetRowType();
    return sameClasses && rows.study != nullptr && rows.patient != nullptr && scratch.AddPatient(rows.patient) && scratch.AddStudy(rows.patient, rows.study) &&
           scratch.AddSeries(rows.study, rows.series) && scratch.AddEquipment(rows.series, rows.equipment) &&
           scratch.AddInstance(rows.series, rows.instance);
}

bool DicomFileDataAdapter::WriteImage(InstanceDataRow* row, const TransferSyntax::Enum* transferSyntax, int32_t) {
    const TransferSyntax::Enum requested =
        transferSyntax != nullptr && *transferSyntax != TransferSyntax::Unknown ? *transferSyntax
                                                                               : TransferSyntax::ExplicitVRLittleEndian;
    return row != nullptr && WriteRows(*row, nullptr, requested, nullptr);
}

bool DicomFileDataAdapter::WriteInstance(InstanceDataRow* row, const std::string& sourceFile,
                                         const TransferSyntax::Enum* transferSyntax,
                                         const std::vector<int32_t>* attributesToRemove) {
    if (row == nullptr) {
        return false;
    }
    const TransferSyntax::Enum requested = transferSyntax != nullptr ? *transferSyntax : TransferSyntax::Unknown;
    return WriteRows(*row, &sourceFile, requested, attributesToRemove);
}

bool DicomFileDataAdapter::WriteRows(InstanceDataRow& row, const std::string* sourceFile,
                                     TransferSyntax::Enum requested, const std::vector<int32_t>* attributesToRemove) {
    // Closing in writing mode saves the data set the back end holds (for a rewrite, the source as
    // read): every way out before the rows are written lets it go unsaved, so that a failed write
    // leaves the target as it was.
    const auto fail = [this] {
        SetOpenMode(OpenForReading);
        Close(nullptr);
        return false;
    };
    const bool rewrite = sourceFile != nullptr;
    MultiCharSetDataType sourceCharacterSet;
    if (rewrite) {
        // The source's elements are the start of the new data set; its syntax stands unless the
        // caller names another.
        if (!Open(OpenForWriting, *sourceFile)) {
            return fail();
        }
        CodedStringDataType<TransferSyntax::Enum> sourceSyntax;
        ReadElementValue(Id::TransferSyntaxUID, sourceSyntax, nullptr);
        ReadElementValue(Id::SpecificCharacterSet, sourceCharacterSet, nullptr);
        if (requested == TransferSyntax::Unknown) {
            requested = sourceSyntax.IsNull() ? TransferSyntax::ImplicitVRLittleEndian : sourceSyntax.GetValue();
        }
    }
    const TransferSyntax::Enum syntax = SyntaxWritten(row, requested);

    // Selecting the controller forgets only the adapter's own instance state: the source's data set
    // stays open in the back end and is the one the rows are written into.
    PatientDataSet scratch;
    WrittenRows rows;
    DicomFileDataController* controller = nullptr;
    bool checked = SelectController(row, &syntax) && (controller = GetController()) != nullptr &&
                   CloneRows(row, scratch, rows) && PrepareFileMetaInformation(*rows.instance, syntax, false);
    if (checked && !rewrite) {
        checked = controller->CheckSeries(*rows.series) && controller->CheckEquipment(*rows.equipment) &&
                  controller->CheckStudy(*rows.study) && controller->CheckPatient(*rows.patient);
    }
    if (!checked) {
        return fail();
    }
    if (const DataErrors* errors = controller->GetErrors()) {
        errors->WriteLog(GetFileName() + ".log", ReportLineSeparator, ReportFieldSeparator);
        errors->Trace(GetFileName(), ReportFieldSeparator);
    }
    if (!rewrite && !Open(OpenForWriting, std::string())) {
        return fail();
    }

    // Texts are written in the instance's character set; without one, in the source file's, and
    // without either in the default repertoire unless a name needs more (then UTF-8).
    MultiCharSetDataType characterSet = rows.instance->m_SpecificCharacterSet;
    if (!characterSet.IsSpecific(true)) {
        characterSet = sourceCharacterSet;
    }
    if (!characterSet.IsSpecific(true)) {
        characterSet = NeedsSpecificCharacterSet(*rows.patient, *rows.study, *rows.series, *rows.equipment)
                           ? MultiCharSetDataType(CharSet::ISO_IR_192)
                           : MultiCharSetDataType(CharSet::DefaultRepertoire);
    }
    rows.instance->m_SpecificCharacterSet = characterSet;
    SetCharacterSet(characterSet);

    if (rewrite) {
        RemoveReplacedElements(*rows.instance, attributesToRemove);
        RemoveAppendedSequences(*rows.instance);
    }
    const bool written = WritePatientRow(*rows.patient) && WriteStudyRow(*rows.study) &&
                         WriteSeriesRow(*rows.series) && WriteEquipmentRow(*rows.equipment) &&
                         WriteInstanceRow(*rows.instance);
    if (!written) {
        return fail();
    }
    return Close(&syntax);
}

// The writers that append items (custom data, LUT sequences, functional groups) would add to the
// items of a file being rewritten: what the rows will write again goes first.
void DicomFileDataAdapter::RemoveAppendedSequences(const InstanceDataRow& row) {
    if (!row.m_CustomData.IsNull()) {
        RemoveElement(Id::VantelCustomData);
    }
    const auto* image = dynamic_cast<const ImageDataRow*>(&row);
    if (image == nullptr) {
        return;
    }
    const ImagePixelDataType& pixels = image->m_ImagePixel;
    const LUTDataType& modalityLut = pixels.m_ModalityLUT.m_LUT;
    if (!modalityLut.IsNull() || modalityLut.IsModified()) {
        RemoveElement(Id::ModalityLUTSequence);
    }
    if (!pixels.m_VOILUT.m_LUTs.IsNull() || pixels.m_VOILUT.m_LUTs.IsModified()) {
        RemoveElement(Id::VOILUTSequence);
    }
    if (const auto* volume = dynamic_cast<const XRay3DCraniofacialImageDataRow*>(image)) {
        const auto& shared = volume->m_SharedFunctionalGroupsSequence;
        if (!shared.Item().IsNull() || shared.IsPresent()) {
            RemoveElement(Id::SharedFunctionalGroupsSequence);
        }
        // The items of the frames go with the frames: written again only with new ones.
        if (BringsFrames(row)) {
            RemoveElement(Id::PerFrameFunctionalGroupsSequence);
        }
    }
}

// One file per image: the first at the adapter's file name, each further one beside it with its
// number before the extension ("a.dcm", "a_1.dcm", "a_2.dcm" ...).
bool DicomFileDataAdapter::WriteImages(DataCollection<DataRow*>& rows) {
    const std::string baseName = GetFileName();
    std::string folder;
    std::string name;
    PathSplit(baseName, folder, name);
    const std::size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    const TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRLittleEndian;
    bool written = true;
    std::size_t count = 0;
    for (DataRow* row : rows) {
        auto* image = dynamic_cast<ImageDataRow*>(row);
        if (image == nullptr || !row->IsOfCategory(DataRowCategory::Image)) {
            continue;
        }
        SetFileName(count == 0 ? baseName : PathJoin(folder, stem + "_" + std::to_string(count) + extension));
        ++count;
        written = WriteImage(image, &syntax, 0);
        if (!written) {
            break;
        }
    }
    SetFileName(baseName);
    return written;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
