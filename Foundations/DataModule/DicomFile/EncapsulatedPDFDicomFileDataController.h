#pragma once

#include "DicomFile/DicomFileDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The controller of PDF documents stored as DICOM instances (reports).
class EncapsulatedPDFDicomFileDataController : public DicomFileDataController {
public:
    EncapsulatedPDFDicomFileDataController();
    ~EncapsulatedPDFDicomFileDataController() override;

    // False unless a PDF document row.
    bool CheckInstance(InstanceDataRow& row) override;
    // False unless a PDF series: Modality DOC and series number 1 when missing.
    bool CheckSeries(SeriesDataRow& row) override;
    // False unless a PDF equipment.
    bool CheckEquipment(EquipmentDataRow& row) override;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
