#pragma once

#include "DataSet/CrImageDataRow.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/VlImageDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "XmlCodec/XmlFieldCodec.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// Where each instance row class keeps the values the documents carry under shared keys (anatomy,
// teeth), for reading (const rows) and for filling. An X-ray 3D craniofacial image keeps its
// anatomy in the frame anatomy of its shared functional group.
template <typename Row> LikeRow<Row, FrameAnatomyDataType>& SharedFrameAnatomy(Row& row) {
    return RowAs<XRay3DCraniofacialImageDataRow>(row).m_SharedFunctionalGroupsSequence[0].m_FrameAnatomy[0];
}

// DX, IO, CT, SC, VL, CR and X-ray 3D craniofacial images and raw data; null for the others.
template <typename Row> LikeRow<Row, AnatomicRegionDataType>* AnatomicRegionOf(Row& row) {
    switch (row.GetRowType()) {
    case DataRowType::DxImage:
    case DataRowType::IoImage:
        return &RowAs<DxImageDataRow>(row).m_AnatomicRegionSequence;
    case DataRowType::CtImage:
        return &RowAs<CtImageDataRow>(row).m_AnatomicRegionSequence;
    case DataRowType::ScImage:
        return &RowAs<ScImageDataRow>(row).m_AnatomicRegionSequence;
    case DataRowType::VlImage:
        return &RowAs<VlImageDataRow>(row).m_AnatomicRegionSequence;
    case DataRowType::CrImage:
        return &RowAs<CrImageDataRow>(row).m_AnatomicRegionSequence;
    case DataRowType::XRay3DCraniofacialImage:
        return &SharedFrameAnatomy(row).m_AnatomicRegion;
    case DataRowType::RawData:
        return &RowAs<RawDataDataRow>(row).m_AnatomicRegionSequence;
    default:
        return nullptr;
    }
}

// DX, IO and X-ray 3D craniofacial images; null for the others.
template <typename Row> LikeRow<Row, CodedStringDataType<Laterality::Enum>>* LateralityOf(Row& row) {
    switch (row.GetRowType()) {
    case DataRowType::DxImage:
    case DataRowType::IoImage:
        return &RowAs<DxImageDataRow>(row).m_ImageLaterality;
    case DataRowType::XRay3DCraniofacialImage:
        return &SharedFrameAnatomy(row).m_FrameLaterality;
    default:
        return nullptr;
    }
}

// The image rows but the generic one; null for the others.
template <typename Row> LikeRow<Row, TeethDataType>* TeethOf(Row& row) {
    switch (row.GetRowType()) {
    case DataRowType::DxImage:
    case DataRowType::IoImage:
        return &RowAs<DxImageDataRow>(row).m_PrimaryAnatomicStructureSequence;
    case DataRowType::CtImage:
        return &RowAs<CtImageDataRow>(row).m_PrimaryAnatomicStructureSequence;
    case DataRowType::ScImage:
        return &RowAs<ScImageDataRow>(row).m_PrimaryAnatomicStructureSequence;
    case DataRowType::VlImage:
        return &RowAs<VlImageDataRow>(row).m_PrimaryAnatomicStructureSequence;
    case DataRowType::CrImage:
        return &RowAs<CrImageDataRow>(row).m_PrimaryAnatomicStructureSequence;
    case DataRowType::XRay3DCraniofacialImage:
        return &SharedFrameAnatomy(row).m_PrimaryAnatomicStructures;
    default:
        return nullptr;
    }
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
