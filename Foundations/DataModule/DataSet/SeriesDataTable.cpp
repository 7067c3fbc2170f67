/*
 * Ties SOP classes to the series row classes that hold their attributes. The constructor does all
 * the work, and several SOP classes may share one row class.
 */
#include "DataSet/SeriesDataTable.h"

#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/EncapsulatedPDFSeriesDataRow.h"
#include "DataSet/IoSeriesDataRow.h"
#include "DataSet/PresentationStateSeriesDataRow.h"
#include "DataSet/ScSeriesDataRow.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"

namespace Orvane::DataModule {

SeriesDataTable::SeriesDataTable(const std::string& name)
    : SOPClassDataTable(name, [](SOPClass::Enum) { return Class<SeriesDataRow>(); }) {
    Register<CrSeriesDataRow>(SOPClass::ComputedRadiographyImageStorage);
    // The presentation and processing variants are separate SOP classes, so each needs its own
    // line even though both lead to the same row class.
    Register<DxSeriesDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    Register<DxSeriesDataRow>(SOPClass::DigitalXRayImageStorage_ForProcessing);
    Register<IoSeriesDataRow>(SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation);
    Register<IoSeriesDataRow>(SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing);
    Register<CtSeriesDataRow>(SOPClass::CTImageStorage);
    Register<ScSeriesDataRow>(SOPClass::SecondaryCaptureImageStorage);
    Register<PresentationStateSeriesDataRow>(SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass);
    Register<PresentationStateSeriesDataRow>(SOPClass::ColorSoftcopyPresentationStateStorageSOPClass);
    Register<XRay3DCraniofacialSeriesDataRow>(SOPClass::XRay3DCraniofacialImageStorage);
    Register<EncapsulatedPDFSeriesDataRow>(SOPClass::EncapsulatedPDFStorage);
}

} // namespace Orvane::DataModule
