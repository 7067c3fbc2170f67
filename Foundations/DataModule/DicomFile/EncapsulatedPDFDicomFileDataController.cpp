/*
 * Completes and checks the rows of a PDF document stored as a DICOM instance. The three checks
 * test the row type first and return false for a foreign row without changing it. What is missing
 * is then filled in before the base controller checks the row, so the base sees the completed
 * values.
 */
#include "DicomFile/EncapsulatedPDFDicomFileDataController.h"

#include "DataSet/DataRowType.h"
#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

EncapsulatedPDFDicomFileDataController::EncapsulatedPDFDicomFileDataController() = default;

EncapsulatedPDFDicomFileDataController::~EncapsulatedPDFDicomFileDataController() = default;

bool EncapsulatedPDFDicomFileDataController::CheckInstance(InstanceDataRow& row) {
    auto* document = dynamic_cast<EncapsulatedDocumentDataRow*>(&row);
    // Both tests are needed: the cast gives access to the document's fields, and the row type
    // tells a PDF from another kind of encapsulated document that uses the same class.
    if (document == nullptr || row.GetRowType() != DataRowType::EncapsulatedPDFDocument) {
        return false;
    }
    // The MIME type and the document itself are checked without a default, since no value could
    // stand in for them.
    CheckPresent(document->m_MIMETypeOfEncapsulatedDocument, Id::MIMETypeOfEncapsulatedDocument);
    CheckPresent(document->m_EncapsulatedDocument, Id::EncapsulatedDocument);
    CheckPresentOrDefault(document->m_InstanceNumber, Id::InstanceNumber, NumberDataType<int>(1), true);
    // The default is built with the field's own representation, so only the value is supplied.
    CheckPresentOrDefault(document->m_BurnedInAnnotation, Id::BurnedInAnnotation,
                          BooleanDataType(false, document->m_BurnedInAnnotation.GetRepresentation()), true);
    FillEmpty(document->m_ContentDateTime);
    FillEmpty(document->m_AcquisitionDateTime);
    FillEmpty(document->m_DocumentTitle);
    return DicomFileDataController::CheckInstance(row);
}

bool EncapsulatedPDFDicomFileDataController::CheckSeries(SeriesDataRow& row) {
    // No cast is needed, because the two fields completed below belong to the general series row.
    if (row.GetRowType() != DataRowType::EncapsulatedPDFSeries) {
        return false;
    }
    CheckPresentOrDefault(row.m_Modality, Id::Modality, CodedStringDataType<Modality::Enum>(Modality::DOC), true);
    CheckPresentOrDefault(row.m_SeriesNumber, Id::SeriesNumber, NumberDataType<int>(1), true);
    return DicomFileDataController::CheckSeries(row);
}

// Adds no rule of its own beyond the row type; the base class does the checking.
bool EncapsulatedPDFDicomFileDataController::CheckEquipment(EquipmentDataRow& row) {
    if (row.GetRowType() != DataRowType::EncapsulatedPDFEquipment) {
        return false;
    }
    return DicomFileDataController::CheckEquipment(row);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
