#include "DataSet/RowValueCopy.h"

#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/EncapsulatedPDFEquipmentDataRow.h"
#include "DataSet/EncapsulatedPDFSeriesDataRow.h"
#include "DataSet/EquipmentDataTable.h"
#include "DataSet/IoSeriesDataRow.h"
#include "DataSet/ScEquipmentDataRow.h"
#include "DataSet/ScSeriesDataRow.h"
#include "DataSet/SeriesDataTable.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"

namespace Orvane::DataModule {

namespace {

template <typename TableT> struct ClassOfType {
    int32_t type;
    typename TableT::Assigner assign;
};

using Series = SeriesDataTable;
const ClassOfType<Series> kSeriesClasses[] = {
    {DataRowType::DxSeries, &Series::Assign<DxSeriesDataRow>},
    {DataRowType::IoSeries, &Series::Assign<IoSeriesDataRow>},
    {DataRowType::CtSeries, &Series::Assign<CtSeriesDataRow>},
    {DataRowType::CrSeries, &Series::Assign<CrSeriesDataRow>},
    {DataRowType::ScSeries, &Series::Assign<ScSeriesDataRow>},
    {DataRowType::XRay3DCraniofacialSeries, &Series::Assign<XRay3DCraniofacialSeriesDataRow>},
    {DataRowType::EncapsulatedPDFSeries, &Series::Assign<EncapsulatedPDFSeriesDataRow>},
};

using Equipments = EquipmentDataTable;
const ClassOfType<Equipments> kEquipmentClasses[] = {
    {DataRowType::DxEquipment, &Equipments::Assign<DxEquipmentDataRow>},
    {DataRowType::ScEquipment, &Equipments::Assign<ScEquipmentDataRow>},
    {DataRowType::EncapsulatedPDFEquipment, &Equipments::Assign<EncapsulatedPDFEquipmentDataRow>},
};

// The assignment of the shared type's class, or of the plain class (RowT's own) for any other.
template <typename TableT, typename RowT, std::size_t N>
bool CopyAs(int32_t shared, const ClassOfType<TableT> (&classes)[N], const RowT& source, RowT& target) {
    for (const auto& rowClass : classes) {
        if (rowClass.type == shared && rowClass.assign(target, source)) {
            return true;
        }
    }
    target = source;
    return true;
}

bool IsDxOrIo(int32_t type) {
    return type == DataRowType::DxSeries || type == DataRowType::IoSeries;
}

} // namespace

bool CopySeriesValues(const SeriesDataRow& source, SeriesDataRow& target) {
    const int32_t sourceType = source.GetRowType();
    const int32_t targetType = target.GetRowType();
    int32_t shared = DataRowType::Series;
    if (sourceType == targetType) {
        shared = sourceType;
    } else if (IsDxOrIo(sourceType) && IsDxOrIo(targetType)) {
        shared = DataRowType::DxSeries;
    }
    return CopyAs(shared, kSeriesClasses, source, target);
}

bool CopyEquipmentValues(const EquipmentDataRow& source, EquipmentDataRow& target) {
    const int32_t shared =
        source.GetRowType() == target.GetRowType() ? source.GetRowType() : int32_t{DataRowType::Equipment};
    return CopyAs(shared, kEquipmentClasses, source, target);
}

} // namespace Orvane::DataModule
