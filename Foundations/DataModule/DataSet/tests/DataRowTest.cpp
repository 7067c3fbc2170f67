#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataSet/DataRowCategory.h"
#include "DataSet/DataRowType.h"
#include "DataSet/DataTableInterface.h"
#include "DataSet/PatientDataRow.h"
#include "RowFixtures.h"

using namespace Orvane::DataModule;
using Testing::CountedData;

namespace {

enum class Operation { SetModified, Delete, RejectChanges, AcceptChanges };

const char* Name(Operation operation) {
    switch (operation) {
    case Operation::SetModified:
        return "SetModified";
    case Operation::Delete:
        return "Delete";
    case Operation::RejectChanges:
        return "RejectChanges";
    case Operation::AcceptChanges:
        return "AcceptChanges";
    }
    return "";
}

bool Apply(DataRow& row, Operation operation) {
    switch (operation) {
    case Operation::SetModified:
        return row.SetModified();
    case Operation::Delete:
        return row.Delete();
    case Operation::RejectChanges:
        return row.RejectChanges();
    case Operation::AcceptChanges:
        return row.AcceptChanges();
    }
    return false;
}

// Brings a row of a table into a state the way the system does.
class StatedRows {
public:
    DataRow* Make(DataRowState::Enum state) {
        if (state == DataRowState::Unset) {
            return &m_Bare;
        }
        PatientDataRow* row = m_Table.NewRow();
        switch (state) {
        case DataRowState::Added:
            m_Table.AddRow(row, false);
            break;
        case DataRowState::Unchanged:
            m_Table.AddRow(row, true);
            break;
        case DataRowState::Modified:
            m_Table.AddRow(row, true);
            row->SetModified();
            break;
        case DataRowState::Deleted:
            m_Table.AddRow(row, true);
            row->Delete();
            break;
        case DataRowState::Detached:
            m_Table.AddRow(row, false);
            m_Table.RemoveRow(row);
            break;
        default:
            break;
        }
        return row;
    }

private:
    PatientDataRow m_Bare;
    DataTableInterface<PatientDataRow> m_Table{"Patients"};
};

struct Transition {
    Operation operation;
    DataRowState::Enum from;
    bool applies;
    DataRowState::Enum to;
};

using S = DataRowState::Enum;

// Every operation from every state. Modified and Deleted rows were made from Unchanged rows, so
// they remember Unchanged; no other start state remembers anything.
const Transition kTransitions[] = {
    {Operation::SetModified, S::Unset, false, S::Unset},
    {Operation::SetModified, S::New, false, S::New},
    {Operation::SetModified, S::Added, true, S::Added},
    {Operation::SetModified, S::Unchanged, true, S::Modified},
    {Operation::SetModified, S::Modified, true, S::Modified},
    {Operation::SetModified, S::Deleted, false, S::Deleted},
    {Operation::SetModified, S::Detached, false, S::Detached},
    {Operation::Delete, S::Unset, false, S::Unset},
    {Operation::Delete, S::New, false, S::New},
    {Operation::Delete, S::Added, true, S::Detached},
    {Operation::Delete, S::Unchanged, true, S::Deleted},
    {Operation::Delete, S::Modified, true, S::Deleted},
    {Operation::Delete, S::Deleted, false, S::Deleted},
    {Operation::Delete, S::Detached, false, S::Detached},
    {Operation::RejectChanges, S::Unset, false, S::Unset},
    {Operation::RejectChanges, S::New, false, S::New},
    {Operation::RejectChanges, S::Added, false, S::Added},
    {Operation::RejectChanges, S::Unchanged, false, S::Unchanged},
    {Operation::RejectChanges, S::Modified, true, S::Unchanged},
    {Operation::RejectChanges, S::Deleted, true, S::Unchanged},
    {Operation::RejectChanges, S::Detached, false, S::Detached},
    {Operation::AcceptChanges, S::Unset, false, S::Unset},
    {Operation::AcceptChanges, S::New, false, S::New},
    {Operation::AcceptChanges, S::Added, true, S::Unchanged},
    {Operation::AcceptChanges, S::Unchanged, false, S::Unchanged},
    {Operation::AcceptChanges, S::Modified, true, S::Unchanged},
    {Operation::AcceptChanges, S::Deleted, true, S::Detached},
    {Operation::AcceptChanges, S::Detached, true, S::Detached},
};

} // namespace

TEST(RowStates, FollowTheTransitionTableFromEveryState) {
    for (const Transition& transition : kTransitions) {
        SCOPED_TRACE(std::string(Name(transition.operation)) + " from " + std::to_string(transition.from));
        StatedRows rows;
        DataRow* row = rows.Make(transition.from);
        ASSERT_EQ(row->GetState(), transition.from);
        EXPECT_EQ(Apply(*row, transition.operation), transition.applies);
        EXPECT_EQ(row->GetState(), transition.to);
    }
}

TEST(RowStates, RejectGoesBackOnceOnly) {
    StatedRows rows;
    DataRow* row = rows.Make(DataRowState::Unchanged);
    ASSERT_TRUE(row->SetModified());
    ASSERT_TRUE(row->RejectChanges());
    EXPECT_EQ(row->GetState(), DataRowState::Unchanged);
    EXPECT_FALSE(row->RejectChanges());
    EXPECT_EQ(row->GetState(), DataRowState::Unchanged);
}

TEST(RowStates, DeletingAnAddedRowDetachesItInItsTable) {
    DataTableInterface<PatientDataRow> table("Patients");
    PatientDataRow* row = table.NewRow();
    ASSERT_TRUE(table.AddRow(row, false));
    ASSERT_TRUE(row->Delete());
    EXPECT_EQ(row->GetState(), DataRowState::Detached);
    EXPECT_TRUE(table.Contains(row));
    EXPECT_EQ(row->GetTable(), &table);
    EXPECT_TRUE(row->AcceptChanges());
    EXPECT_EQ(row->GetState(), DataRowState::Detached);
    // Rejecting the deletion brings the insertion back.
    StatedRows rows;
    DataRow* added = rows.Make(DataRowState::Added);
    ASSERT_TRUE(added->Delete());
    ASSERT_TRUE(added->RejectChanges());
    EXPECT_EQ(added->GetState(), DataRowState::Added);
}

TEST(RowStates, RemovedRowForgetsWhatItWouldReject) {
    DataTableInterface<PatientDataRow> table("Patients");
    PatientDataRow* row = table.NewRow();
    ASSERT_TRUE(table.AddRow(row, true));
    ASSERT_TRUE(row->SetModified());
    ASSERT_TRUE(table.RemoveRow(row));
    EXPECT_EQ(row->GetState(), DataRowState::Detached);
    EXPECT_FALSE(row->RejectChanges());
}

TEST(RowTypes, FreshRowIsUnknownUnsetAndOutsideAnyTable) {
    Testing::TypedRow<0> row;
    EXPECT_EQ(row.GetRowType(), DataRowType::Unknown);
    EXPECT_EQ(row.GetCategory(), DataRowCategory::None);
    EXPECT_TRUE(row.IsOfCategory(DataRowCategory::None));
    EXPECT_EQ(row.GetState(), DataRowState::Unset);
    EXPECT_EQ(row.GetTable(), nullptr);
    EXPECT_EQ(row.GetDataSet(), nullptr);
}

TEST(RowTypes, TextsAndFamiliesOfEveryType) {
    struct Case {
        int32_t type;
        const char* text;
        DataRowCategory::Enum category;
    };
    const Case cases[] = {
        {0, "Unknown", DataRowCategory::None},
        {1, "Patient", DataRowCategory::Patient},
        {2, "Study", DataRowCategory::Study},
        {3, "Series", DataRowCategory::Series},
        {9, "X-Ray 3D Craniofacial Series", DataRowCategory::Series},
        {11, "Encapsulated PDF Series", DataRowCategory::Series},
        {12, "Equipment", DataRowCategory::Equipment},
        {15, "Encapsulated PDF Equipment", DataRowCategory::Equipment},
        {16, "General Instance", DataRowCategory::Instance},
        {17, "General Image", DataRowCategory::Image},
        {24, "X-Ray 3D Craniofacial Image", DataRowCategory::Image},
        {25, "Presentation State", DataRowCategory::PresentationState},
        {26, "Grayscale Presentation State", DataRowCategory::PresentationState},
        {27, "Raw Data", DataRowCategory::RawData},
        {28, "General Encapsulated Document", DataRowCategory::EncapsulatedDocument},
        {29, "Encapsulated PDF Document", DataRowCategory::EncapsulatedDocument},
        {30, "Dicom Server", DataRowCategory::Destination},
        {31, "File Repository", DataRowCategory::Destination},
        {32, "Transfer", DataRowCategory::Transfer},
        {33, "Generam Report", DataRowCategory::Report},
        {34, "Vantel Report", DataRowCategory::Report},
        {35, "Implant Brand", DataRowCategory::ImplantBrand},
        {36, "Implant Manufacturer", DataRowCategory::ImplantManufacturer},
        {37, "Implant Model", DataRowCategory::ImplantModel},
        {38, "", DataRowCategory::None},
        {-1, "", DataRowCategory::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(DataRowTypeToString(c.type), c.text);
        EXPECT_EQ(GetDataRowCategory(c.type), c.category);
    }
}

TEST(RowTypes, AnImageIsNotAGeneralInstance) {
    for (int32_t type = DataRowType::GeneralImage; type <= DataRowType::XRay3DCraniofacialImage; ++type) {
        EXPECT_NE(GetDataRowCategory(type), DataRowCategory::Instance) << type;
    }
    Testing::TypedRow<DataRowType::CtImage> image;
    EXPECT_TRUE(image.IsOfCategory(DataRowCategory::Image));
    EXPECT_FALSE(image.IsOfCategory(DataRowCategory::Instance));
}

TEST(RowCustomData, ReplacingDeletesTheFormerAndTheRowDeletesTheLast) {
    int deletions = 0;
    {
        PatientDataRow row;
        row.SetCustomData(std::make_unique<CountedData>(deletions));
        auto second = std::make_unique<CountedData>(deletions);
        const auto* kept = second.get();
        row.SetCustomData(std::move(second));
        EXPECT_EQ(deletions, 1);
        EXPECT_EQ(row.GetCustomData(), kept);
    }
    EXPECT_EQ(deletions, 2);
}

TEST(RowCustomData, KeptByClearFalseReleasedByClearTrue) {
    int deletions = 0;
    PatientDataRow row;
    row.SetCustomData(std::make_unique<CountedData>(deletions));
    row.Clear(false);
    EXPECT_NE(row.GetCustomData(), nullptr);
    row.Clear();
    EXPECT_EQ(row.GetCustomData(), nullptr);
    EXPECT_EQ(deletions, 1);
}
