/*
 * Converts between one transfer with its related rows and the child elements of a request root.
 * Writing takes one of two paths: the full request, appended after the related rows have been
 * looked up, or an exchange of the transfer element alone. Reading walks the children once, picks
 * the target row by element name, and hands the filled rows to the data set in a single last call.
 * A failed read returns before that call, so the data set gets a complete set of rows or no
 * transfer.
 */
#include "XmlCodec/TransferRequestXml.h"

#include "DataSet/OwningPatientDataSet.h"
#include "XmlCodec/VantelTiXmlElement.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlInstanceCodec.h"
#include "XmlCodec/XmlRowDispatch.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

using namespace XmlCodecModule;

namespace {
bool ReplaceTransfer(TransferDataRow& transfer, IXmlElement& root) {
    // Written on its own first, so that a transfer that cannot be written leaves the document alone.
    VantelTiXmlElement scratch("tmp");
    if (!WriteRowToXml(transfer, scratch)) {
        return false;
    }
    // This pointer leads into scratch, so it may be used only while scratch is in scope. It is
    // null when the writer produced no element of that name.
    IXmlElement* written = scratch.FirstChild(GetXmlElementName(XmlElementId::Transfer));
    return written != nullptr && root.ReplaceChild(GetXmlElementName(XmlElementId::Transfer), written);
}

// Gathers and checks the related rows first and writes second, so a failed lookup leaves root as
// it was. A write that fails later does not take back the elements before it; SaveRequest then
// drops the document unsaved.
bool WriteWholeRequest(TransferDataRow& transfer, DestinationDataRow* destination, IXmlElement& root) {
    InstanceDataRow* instance = nullptr;
    SeriesDataRow* series = nullptr;
    const bool seriesTransfer = HasTransferSeries(&transfer);
    if (seriesTransfer) {
        series = GetTransferSeries(&transfer);
    } else {
        instance = GetTransferInstance(&transfer);
        series = GetInstanceSeries(instance);
    }
    EquipmentDataRow* equipment = nullptr;
    StudyDataRow* study = nullptr;
    PatientDataRow* patient = nullptr;
    DataCollection<InstanceDataRow*> instances;
    if (destination == nullptr || !GetSeriesHierarchy(series, equipment, study, patient)) {
        return false;
    }
    // The list is needed only for a series transfer. A series with 0 instances returns false here,
    // before anything is written; an instance transfer needs just its own row.
    if (seriesTransfer ? !GetSeriesInstances(series, instances) || instances.GetCount() == 0
                       : instance == nullptr) {
        return false;
    }
    // The && chain runs left to right, so it fixes the order of the elements and stops at the
    // first row that fails.
    return WriteRowToXml(transfer, root) && WriteRowToXml(*patient, root) && WriteRowToXml(*study, root) &&
           WriteRowToXml(*series, root) && WriteRowToXml(*equipment, root) &&
           (seriesTransfer ? WriteInstanceListToXml(instances, root)
                           : WriteInstanceListToXml(*instance, root)) &&
           WriteRowToXml(*destination, root);
}
} // namespace

bool WriteTransferRequest(TransferDataRow& transfer, DestinationDataRow* destination, IXmlElement& root,
                          bool replace) {
    // The destination plays no part when replacing; only the full request needs it.
    return replace ? ReplaceTransfer(transfer, root) : WriteWholeRequest(transfer, destination, root);
}

bool ReadTransferRequest(IXmlElement& root, TransferDataSet& dataSet, TransferDataRow* transfer,
                         DestinationDataRow* destination, bool firstInstanceOnly) {
    if (transfer == nullptr || destination == nullptr) {
        return false;
    }
    // The children may come in any order, so each row exists before the loop starts. The SOP class
    // is still unknown at this point.
    PatientDataRow* patient = dataSet.NewPatientRow();
    StudyDataRow* study = dataSet.NewStudyRow();
    SeriesDataRow* series = dataSet.NewSeriesRow(SOPClass::UnknownImageStorage);
    EquipmentDataRow* equipment = dataSet.NewEquipmentRow(SOPClass::UnknownImageStorage);
    if (patient == nullptr || study == nullptr || series == nullptr || equipment == nullptr) {
        return false;
    }
    const DestinationType::Enum kind = destination->GetDestinationType();
    DataCollection<InstanceDataRow*> instances;
    for (IXmlElement* child = root.IterateChildren(nullptr); child != nullptr;
         child = root.IterateChildren(child)) {
        if (!child->IsElement()) {
            continue;
        }
        // Stays true for element names without a case, so they are passed over instead of failing
        // the request.
        bool read = true;
        switch (GetXmlElementId(child->GetName())) {
        case XmlElementId::Patient:
            read = ReadRowFromXml(*child, *patient);
            break;
        case XmlElementId::Study:
            read = ReadRowFromXml(*child, *study);
            break;
        case XmlElementId::Series:
            read = ReadRowFromXml(*child, *series);
            break;
        case XmlElementId::Equipment:
            read = ReadRowFromXml(*child, *equipment);
            break;
        case XmlElementId::Transfer:
            read = ReadRowFromXml(*child, *transfer);
            break;
        case XmlElementId::DicomServer:
            // The kind is compared first. With a FileRepository destination, a DicomServer element
            // makes read false without touching the row, and the whole read ends.
            read = kind == DestinationType::DicomServer && ReadRowFromXml(*child, *destination);
            break;
        case XmlElementId::FileRepository:
            read = kind == DestinationType::FileRepository && ReadRowFromXml(*child, *destination);
            break;
        case XmlElementId::Instances:
            read = ReadInstanceListFromXml(*child, dataSet, instances, firstInstanceOnly);
            break;
        default:
            break;
        }
        if (!read) {
            return false;
        }
    }
    return dataSet.AddTransfer(patient, study, series, equipment, instances, transfer, destination);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
