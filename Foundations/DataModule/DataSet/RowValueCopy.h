#pragma once

namespace Orvane::DataModule {

class EquipmentDataRow;
class SeriesDataRow;

// Copies the values of one row into another of possibly another class, through the assignment
// of the most specific class both share; the target keeps its class, type, table, state and SOP
// class. Series: their class when their types are equal, the DX series between a DX and an
// intra-oral series, the plain series otherwise. Equipment: their class when their types are
// equal, the plain equipment otherwise. Both always answer true.
bool CopySeriesValues(const SeriesDataRow& source, SeriesDataRow& target);
bool CopyEquipmentValues(const EquipmentDataRow& source, EquipmentDataRow& target);

} // namespace Orvane::DataModule
