#include <gtest/gtest.h>

#include <memory>

#include "DataSet/DataSet.h"
#include "DataSet/DataTableInterface.h"
#include "DataSet/Factory.h"
#include "DataSet/PatientDataRow.h"
#include "RowFixtures.h"

using namespace Orvane::DataModule;
using Testing::CountedData;

TEST(TableRows, AddRowRefusesRowsItDidNotMakeOrAlreadyHolds) {
    DataTableInterface<PatientDataRow> patients("Patients");
    DataTableInterface<PatientDataRow> others("Others");
    PatientDataRow bare;
    PatientDataRow* foreign = others.NewRow();
    PatientDataRow* removed = patients.NewRow();
    ASSERT_TRUE(patients.AddRow(removed, false));
    ASSERT_TRUE(patients.RemoveRow(removed));
    PatientDataRow* row = patients.NewRow();

    EXPECT_FALSE(patients.AddRow(nullptr, false));
    EXPECT_FALSE(patients.AddRow(&bare, false)) << "constructed outside any table";
    EXPECT_FALSE(patients.AddRow(foreign, false)) << "made by another table";
    EXPECT_FALSE(patients.AddRow(removed, false)) << "removed rows stay out";
    EXPECT_TRUE(patients.AddRow(row, false));
    EXPECT_FALSE(patients.AddRow(row, false)) << "added twice";

    EXPECT_EQ(patients.GetRowCount(), 1u);
    EXPECT_EQ(patients.GetRowCount(true), 1u);
    EXPECT_EQ(foreign->GetState(), DataRowState::New);
    EXPECT_EQ(removed->GetState(), DataRowState::Detached);
    EXPECT_EQ(bare.GetState(), DataRowState::Unset);
}

TEST(TableRows, FillingFlagDecidesBetweenAddedAndUnchanged) {
    DataTableInterface<PatientDataRow> patients("Patients");
    PatientDataRow* byApplication = patients.NewRow();
    PatientDataRow* byReader = patients.NewRow();
    ASSERT_TRUE(patients.AddRow(byApplication, false));
    ASSERT_TRUE(patients.AddRow(byReader, true));
    EXPECT_EQ(byApplication->GetState(), DataRowState::Added);
    EXPECT_EQ(byReader->GetState(), DataRowState::Unchanged);
    EXPECT_EQ(byReader->GetTable(), &patients);
}

TEST(TableRows, NewRowsAreNotListedAndGoWithDeleteNewRows) {
    int deletions = 0;
    DataTableInterface<PatientDataRow> patients("Patients");
    PatientDataRow* added = patients.NewRow();
    PatientDataRow* waiting = patients.NewRow();
    ASSERT_EQ(waiting->GetState(), DataRowState::New);
    waiting->SetCustomData(std::make_unique<CountedData>(deletions));
    ASSERT_TRUE(patients.AddRow(added, false));

    EXPECT_EQ(patients.GetFirst(), added);
    EXPECT_EQ(patients.GetNext(), nullptr);
    EXPECT_FALSE(patients.Contains(waiting));
    EXPECT_EQ(patients.GetRowCount(false), 1u);
    EXPECT_EQ(patients.GetRowCount(true), 1u);

    patients.DeleteNewRows();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(patients.GetRowCount(true), 0u);
    EXPECT_EQ(patients.GetRowCount(false), 1u);
}

TEST(TableRows, RemoveRowRefusesRowsNotInTheTable) {
    DataTableInterface<PatientDataRow> patients("Patients");
    DataTableInterface<PatientDataRow> others("Others");
    PatientDataRow* waiting = patients.NewRow();
    PatientDataRow* foreign = others.NewRow();
    ASSERT_TRUE(others.AddRow(foreign, false));
    EXPECT_FALSE(patients.RemoveRow(nullptr));
    EXPECT_FALSE(patients.RemoveRow(waiting));
    EXPECT_FALSE(patients.RemoveRow(foreign));
    EXPECT_EQ(foreign->GetState(), DataRowState::Added);
}

TEST(TableRows, ClearDeletesAddedAndNewRows) {
    int deletions = 0;
    DataTableInterface<PatientDataRow> patients("Patients");
    PatientDataRow* added = patients.NewRow();
    patients.AddRow(added, true);
    added->SetCustomData(std::make_unique<CountedData>(deletions));
    patients.NewRow()->SetCustomData(std::make_unique<CountedData>(deletions));
    patients.Clear();
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(patients.GetRowCount(false) + patients.GetRowCount(true), 0u);
}

TEST(TableRows, CopyOfARowHoldsItsValuesAndIsNew) {
    DataTableInterface<PatientDataRow> patients("Patients");
    PatientDataRow* source = patients.NewRow();
    source->m_PatientID.SetValue("P-1");
    source->m_OtherPatientIDs[0].SetValue("A");
    source->m_OtherPatientIDs[2].SetValue("C");
    ASSERT_TRUE(patients.AddRow(source, false));
    PatientDataRow* copy = patients.NewRow(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetState(), DataRowState::New);
    EXPECT_EQ(copy->GetTable(), nullptr);
    EXPECT_EQ(copy->m_PatientID.ToString(), "P-1");
    EXPECT_EQ(copy->m_OtherPatientIDs.Count(), 2u);
    EXPECT_EQ(copy->m_OtherPatientIDs.GetValue(2).ToString(), "C");
}

TEST(TableRows, RowKnowsTheDataSetOfItsTable) {
    DataSet dataSet(DataSetType::Patient);
    auto* patients = new DataTableInterface<PatientDataRow>("Patients");
    ASSERT_TRUE(dataSet.AddTable(patients));
    PatientDataRow* row = patients->NewRow();
    EXPECT_EQ(row->GetDataSet(), nullptr);
    ASSERT_TRUE(patients->AddRow(row, dataSet.IsFilling()));
    EXPECT_EQ(row->GetDataSet(), &dataSet);
    EXPECT_EQ(patients->GetDataSet(), &dataSet);
}

namespace {
int* MakeOne() {
    return new int(1);
}
int* MakeTwo() {
    return new int(2);
}
int* MakeNothing() {
    return nullptr;
}
} // namespace

TEST(RowFactory, FirstRegistrationStaysAndUnknownKeysMakeNothing) {
    Orvane::Factory<int, int> factory;
    EXPECT_TRUE(factory.Register(7, &MakeOne));
    EXPECT_FALSE(factory.Register(7, &MakeTwo));
    EXPECT_FALSE(factory.Register(8, nullptr));
    EXPECT_TRUE(factory.Register(9, &MakeNothing));
    std::unique_ptr<int> made(factory.Create(7));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(*made, 1);
    EXPECT_EQ(factory.Create(8), nullptr);
    EXPECT_EQ(factory.Create(9), nullptr);
    EXPECT_TRUE(factory.IsRegistered(9));
}
