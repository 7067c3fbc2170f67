/*
 * Tests the set that holds worklist answers in a single table, without relations or a comparer.
 * Rows are made by the set, added once and announced through an event, and a removed row stays in
 * memory until the set is cleared. Further tests cover the defaults of a new row and what copying
 * and clearing do to its values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataSet/DataTableInterface.h"
#include "DataSet/WorkItemDataSet.h"
#include "DataTypes/UIDGenerator.h"
#include "RowFixtures.h"

using namespace Orvane::DataModule;

TEST(WorkItems, NewDataSetHasAnEmptyWorkItemsTable) {
    WorkItemDataSet set;
    EXPECT_TRUE(set.IsInitialized());
    EXPECT_EQ(set.GetDataSetType(), DataSetType::WorkItem);
    ASSERT_EQ(set.GetTables().GetCount(), 1u);
    EXPECT_EQ((*set.GetTables().begin())->GetName(), "WorkItems");
    EXPECT_TRUE(set.GetRelations().IsEmpty());
    EXPECT_EQ(set.GetComparer(), nullptr);
    EXPECT_EQ(set.GetWorkItemCount(), 0u);
    struct Never : DataCollection<WorkItemDataRow*>::CallbackHandler {
        bool Handle(WorkItemDataRow*) override {
            ADD_FAILURE() << "no work item to visit";
            return false;
        }
    } never;
    EXPECT_TRUE(set.ForEachWorkItem(never));
}

// An item is refused if it is already in, comes from another table, was made by no table, or is
// null. Of the five attempts only the first succeeds, so one event is expected.
TEST(WorkItems, AreAlwaysAddedAndAnnouncedOnce) {
    WorkItemDataSet set;
    std::vector<WorkItemDataRow*> announced;
    set.WorkItemAdded().AddHandler([&announced](auto* args) { announced.push_back(args->GetRow()); });
    // Filling is switched on to show that it has no effect on the row state here: the item still
    // becomes Added, not Unchanged.
    set.SetFilling(true);
    WorkItemDataRow* item = set.NewWorkItemRow();
    ASSERT_TRUE(set.AddWorkItem(item));
    EXPECT_EQ(item->GetState(), DataRowState::Added) << "a worklist answer is never read back from a store";
    EXPECT_FALSE(set.AddWorkItem(item));
    // The table has the same name, so what counts is which table made the row and not what it is
    // called.
    DataTableInterface<WorkItemDataRow> elsewhere("WorkItems");
    EXPECT_FALSE(set.AddWorkItem(elsewhere.NewRow()));
    WorkItemDataRow unmade;
    EXPECT_FALSE(set.AddWorkItem(&unmade));
    EXPECT_FALSE(set.AddWorkItem(nullptr));
    EXPECT_EQ(announced, std::vector<WorkItemDataRow*>{item});
    EXPECT_EQ(set.GetWorkItemCount(), 1u);
    DataCollection<WorkItemDataRow*> items;
    ASSERT_TRUE(set.GetWorkItems(items));
    EXPECT_TRUE(items.Contains(item));
}

TEST(WorkItems, NewItemReadsItsDefaultsWithEveryValueNull) {
    WorkItemDataSet set;
    const WorkItemDataRow* item = set.NewWorkItemRow();
    const WorkItemDataRow* other = set.NewWorkItemRow();
    EXPECT_EQ(item->GetRowType(), DataRowType::Unknown);
    EXPECT_TRUE(item->ScheduledProcedureStepStatus.IsNull());
    EXPECT_EQ(item->ScheduledProcedureStepStatus.GetValue(), ProcedureStepStatus::Unknown);
    EXPECT_EQ(item->ScheduledProcedureStepStatus.GetCode(), "");
    EXPECT_TRUE(item->PatientsSex.IsNull());
    EXPECT_EQ(item->PatientsSex.GetValue(), Sex::Other);
    EXPECT_TRUE(item->PregnancyStatus.IsNull());
    EXPECT_EQ(item->PregnancyStatus.GetValue(), PregnancyStatus::Unknown);
    EXPECT_TRUE(item->PatientsWeight.IsNull());
    EXPECT_EQ(item->PatientsWeight.GetValue(), 0.0);
    EXPECT_TRUE(item->Modality.IsNull());
    EXPECT_EQ(item->ScheduledStationAETitle.Count(), 0u);
    EXPECT_TRUE(item->PatientID.IsNull());
    EXPECT_TRUE(item->ScheduledProcedureStepStartDateTime.IsNull());

    EXPECT_TRUE(item->StudyInstanceUID.IsNull());
    // Null and yet readable: the field falls back to an identifier generated for this row, so two
    // new items differ.
    const std::string study = item->StudyInstanceUID.GetValue();
    EXPECT_EQ(study.rfind(UIDGenerator::DefaultRoot() + ".4.", 0), 0u) << study;
    EXPECT_NE(study, other->StudyInstanceUID.GetValue());

    ASSERT_EQ(item->SpecificCharacterSet.Count(), 1u);
    EXPECT_EQ(item->SpecificCharacterSet.ValueAt(0), CharSet::DefaultRepertoire);
}

TEST(WorkItems, CopyTakesEveryValueAndKeepsItsOwnStudyUidWhenTheSourceHasNone) {
    WorkItemDataSet set;
    WorkItemDataRow* source = set.NewWorkItemRow();
    // The escaped backslash is a single one in the text, the DICOM separator between values, so
    // this gives two titles.
    source->ScheduledStationAETitle.FromString("CBCT_1\\CBCT_2");
    source->PatientID.SetValue("P-42");
    source->PatientsSex.FromString("F");
    source->PregnancyStatus.FromNumber(2);
    source->MedicalAlerts.FromString("latex\\penicillin");
    source->PatientDemographicText3.SetValue("kept in memory only");
    // This text matches no known status. The value becomes Unknown, but the text is kept and
    // copied, so nothing that was received gets lost.
    source->ScheduledProcedureStepStatus.FromString("scheduled");

    WorkItemDataRow* copy = set.NewWorkItemRow(*source);
    const std::string ownStudy = copy->StudyInstanceUID.GetValue();
    // The source has only its generated default, which is not copied: two items must not share a
    // study identifier that nobody assigned. Once the source has a real one, assignment takes it
    // over.
    EXPECT_NE(ownStudy, source->StudyInstanceUID.GetValue());
    EXPECT_TRUE(copy->StudyInstanceUID.IsNull());
    EXPECT_EQ(copy->ScheduledStationAETitle.ToString("\\"), "CBCT_1\\CBCT_2");
    EXPECT_TRUE(copy->PatientID == source->PatientID);
    EXPECT_EQ(copy->PatientsSex.GetValue(), Sex::Female);
    EXPECT_EQ(copy->PregnancyStatus.GetValue(), PregnancyStatus::PossiblyPregnant);
    EXPECT_EQ(copy->MedicalAlerts.Count(), 2u);
    EXPECT_TRUE(copy->PatientDemographicText3 == source->PatientDemographicText3);
    EXPECT_EQ(copy->ScheduledProcedureStepStatus.GetValue(), ProcedureStepStatus::Unknown);
    EXPECT_EQ(copy->ScheduledProcedureStepStatus.ToString(), "scheduled");

    source->StudyInstanceUID.SetValue("1.2.3");
    *copy = *source;
    EXPECT_EQ(copy->StudyInstanceUID.GetValue(), "1.2.3");
}

TEST(WorkItems, ClearingEmptiesMultiValuesAndKeepsCustomDataUnlessAsked) {
    WorkItemDataSet set;
    WorkItemDataRow* item = set.NewWorkItemRow();
    item->OtherPatientIDs.FromString("A\\B");
    item->ScheduledStationAETitle.FromString("CBCT_1");
    item->PatientsSex.FromString("M");
    int deletions = 0;
    item->SetCustomData(std::make_unique<Testing::CountedData>(deletions));
    item->Clear(false);
    EXPECT_EQ(item->OtherPatientIDs.Count(), 0u);
    EXPECT_EQ(item->ScheduledStationAETitle.Count(), 0u);
    // A new item starts with one character set, but clearing leaves none; it does not bring back
    // the state of a new row.
    EXPECT_EQ(item->SpecificCharacterSet.Count(), 0u);
    EXPECT_EQ(item->PatientsSex.GetValue(), Sex::Other);
    // The row owns the custom data through the unique_ptr. Clear(false) must leave it alone, and
    // only Clear(true) deletes it.
    EXPECT_EQ(deletions, 0);
    item->Clear(true);
    EXPECT_EQ(deletions, 1);
}

TEST(WorkItems, RemovedItemWaitsDetachedUntilNewRowsAreDeleted) {
    WorkItemDataSet set;
    WorkItemDataRow* item = set.NewWorkItemRow();
    ASSERT_TRUE(set.AddWorkItem(item));
    WorkItemDataRow* removed = item;
    ASSERT_TRUE(set.RemoveWorkItem(item));
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(removed->GetState(), DataRowState::Detached);
    EXPECT_EQ(set.GetWorkItemCount(), 0u);
    const DataTable* table = *set.GetTables().begin();
    // With true the count includes rows outside the table proper, so the removed item still shows
    // up here while the set counts 0.
    EXPECT_EQ(table->GetRowCount(true), 1u);
    // Deletes the detached row as well, so the pointer kept above must not be used from here on.
    set.Clear();
    EXPECT_EQ(table->GetRowCount(true), 0u);
}
