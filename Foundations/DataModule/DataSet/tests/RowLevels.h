#pragma once

#include "DataSet/DataRow.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/SOPClass.h"

namespace Orvane::DataModule::Testing {

// The values one class of the hierarchy declares: how the test sets some of them, and whether
// they hold what was set, are all null again, or are as a new row has them (null unless told).
struct Level {
    const char* name;
    void (*fill)(DataRow&);
    bool (*holdsFill)(const DataRow&);
    bool (*isNull)(const DataRow&);
    bool (*isNew)(const DataRow&) = nullptr;
};

extern const Level kPatient;
extern const Level kStudy;
extern const Level kSeries;
extern const Level kDxSeries;
extern const Level kCrSeries;
extern const Level kInstance;
extern const Level kEquipment;
extern const Level kDxEquipment;
extern const Level kScEquipment;
extern const Level kImage;
extern const Level kDocument;
extern const Level kPresentationState;

// The frame of reference of a series class that declares one without the DX series' values; made
// for the CT, SC and 3D craniofacial series.
template <typename RowT> Level FrameOfReferenceLevel();

// The SOP class a table stamps on series, equipment and instance rows, or null for other rows.
CodedStringDataType<SOPClass::Enum>* StampOf(DataRow& row);

} // namespace Orvane::DataModule::Testing
