/*
 * Chooses the codec for a row whose class is known only at run time. WriteRowToXml and
 * ReadRowFromXml switch on the row's category, cast the row to the matching class and pass it on
 * with the element. Destination rows need a second choice by row type, since servers and
 * repositories share that category. The four destination functions unwrap the object a row holds
 * and can also be called directly, without the switch.
 */
#include "XmlCodec/XmlRowDispatch.h"

#include "XmlCodec/XmlDestinationCodec.h"
#include "XmlCodec/XmlInstanceCodec.h"
#include "XmlCodec/XmlRowCodec.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The codec works on the server object inside the row, not on the row, so this function only
// unwraps it.
bool WriteDicomServerRowToXml(const DicomServerDataRow& row, IXmlElement& parent) {
    return WriteDicomServerToXml(row.GetDicomServer(), parent);
}

bool WriteFileRepositoryRowToXml(const FileRepositoryDataRow& row, IXmlElement& parent) {
    return WriteFileRepositoryToXml(row.GetFileRepository(), parent);
}

// The server is filled in place inside the row; nothing else of the row is touched here.
bool ReadDicomServerRowFromXml(IXmlElement& element, DicomServerDataRow& row) {
    return ReadDicomServerFromXml(element, row.GetDicomServer());
}

bool ReadFileRepositoryRowFromXml(IXmlElement& element, FileRepositoryDataRow& row) {
    return ReadFileRepositoryFromXml(element, row.GetFileRepository());
}

// The static casts check nothing at run time: they rely on each category being reported only by
// rows of the class it is cast to. A new category needs its case here and in ReadRowFromXml, or
// its rows could be written but not read back.
bool WriteRowToXml(const DataRow& row, IXmlElement& parent) {
    switch (row.GetCategory()) {
    case DataRowCategory::Patient:
        return WritePatientToXml(static_cast<const PatientDataRow&>(row), parent);
    case DataRowCategory::Study:
        return WriteStudyToXml(static_cast<const StudyDataRow&>(row), parent);
    case DataRowCategory::Series:
        return WriteSeriesToXml(static_cast<const SeriesDataRow&>(row), parent);
    case DataRowCategory::Equipment:
        return WriteEquipmentToXml(static_cast<const EquipmentDataRow&>(row), parent);
    // These five categories share one codec, so each of their row classes must derive from
    // InstanceDataRow.
    case DataRowCategory::Instance:
    case DataRowCategory::Image:
    case DataRowCategory::RawData:
    case DataRowCategory::EncapsulatedDocument:
    case DataRowCategory::PresentationState:
        return WriteInstanceToXml(static_cast<const InstanceDataRow&>(row), parent);
    case DataRowCategory::Destination:
        if (row.GetRowType() == DataRowType::DicomServer) {
            return WriteDicomServerRowToXml(static_cast<const DicomServerDataRow&>(row), parent);
        }
        if (row.GetRowType() == DataRowType::FileRepository) {
            return WriteFileRepositoryRowToXml(static_cast<const FileRepositoryDataRow&>(row), parent);
        }
        // A destination of any other type is refused before the parent is touched.
        return false;
    case DataRowCategory::Transfer:
        return WriteTransferToXml(static_cast<const TransferDataRow&>(row), parent);
    default:
        return false;
    }
}

// The row chooses the reader, not the element: its name is not looked at here, so the caller must
// pass a row of the kind the element holds.
bool ReadRowFromXml(IXmlElement& element, DataRow& row) {
    switch (row.GetCategory()) {
    case DataRowCategory::Patient:
        return ReadPatientFromXml(element, static_cast<PatientDataRow&>(row));
    case DataRowCategory::Study:
        return ReadStudyFromXml(element, static_cast<StudyDataRow&>(row));
    case DataRowCategory::Series:
        return ReadSeriesFromXml(element, static_cast<SeriesDataRow&>(row));
    case DataRowCategory::Equipment:
        return ReadEquipmentFromXml(element, static_cast<EquipmentDataRow&>(row));
    case DataRowCategory::Instance:
    case DataRowCategory::Image:
    case DataRowCategory::RawData:
    case DataRowCategory::EncapsulatedDocument:
    case DataRowCategory::PresentationState:
        return ReadInstanceFromXml(element, static_cast<InstanceDataRow&>(row));
    case DataRowCategory::Destination:
        // The category alone would not make the cast valid, as both destination classes report it;
        // the row type settles which one this is.
        if (row.GetRowType() == DataRowType::DicomServer) {
            return ReadDicomServerRowFromXml(element, static_cast<DicomServerDataRow&>(row));
        }
        if (row.GetRowType() == DataRowType::FileRepository) {
            return ReadFileRepositoryRowFromXml(element, static_cast<FileRepositoryDataRow&>(row));
        }
        return false;
    case DataRowCategory::Transfer:
        return ReadTransferFromXml(element, static_cast<TransferDataRow&>(row));
    default:
        return false;
    }
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
