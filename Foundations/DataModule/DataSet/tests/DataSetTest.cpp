#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DataSet/DataRelationInterface.h"
#include "DataSet/DataSet.h"
#include "DataSet/DataTableInterface.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/LoosyPatientDataSetComparer.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "RowFixtures.h"

using namespace Orvane::DataModule;

namespace {

using EquipmentRow = Testing::TypedRow<DataRowType::Equipment>;

// Patients, studies, series, equipments and instances linked as in patient data, built on the
// data-set base alone.
class TreeDataSet : public DataSet {
public:
    TreeDataSet() : DataSet(DataSetType::Patient) {
        AddTable(m_Patients);
        AddTable(m_Studies);
        AddTable(m_Series);
        AddTable(m_Equipments);
        AddTable(m_Instances);
        AddRelation(m_PatientStudy);
        AddRelation(m_StudySeries);
        AddRelation(m_SeriesEquipment);
        AddRelation(m_SeriesInstance);
    }
    ~TreeDataSet() override { TreeDataSet::Dispose(false); }
    void Dispose(bool disposing) override {
        if (disposing) {
            DataSet::Dispose(true);
        }
    }

    template <typename RowT>
    RowT* Add(DataTableInterface<RowT>* table, DataRelation* relation, DataRow* parent) {
        RowT* row = table->NewRow();
        table->AddRow(row, IsFilling());
        if (relation != nullptr) {
            relation->Add(parent, row);
        }
        return row;
    }

    std::size_t Links() const {
        std::size_t links = 0;
        for (const DataRelation* relation : GetRelations()) {
            links += relation->GetLinkCount();
        }
        return links;
    }

    DataTableInterface<PatientDataRow>* m_Patients = new DataTableInterface<PatientDataRow>("Patients");
    DataTableInterface<StudyDataRow>* m_Studies = new DataTableInterface<StudyDataRow>("Studies");
    DataTableInterface<SeriesDataRow>* m_Series = new DataTableInterface<SeriesDataRow>("Series");
    DataTableInterface<EquipmentRow>* m_Equipments = new DataTableInterface<EquipmentRow>("Equipments");
    DataTableInterface<InstanceDataRow>* m_Instances = new DataTableInterface<InstanceDataRow>("Instances");
    DataRelation* m_PatientStudy = new OneToManyDataRelation(m_Patients, m_Studies);
    DataRelation* m_StudySeries = new OneToManyDataRelation(m_Studies, m_Series);
    DataRelation* m_SeriesEquipment = new OneToOneDataRelation(m_Series, m_Equipments);
    DataRelation* m_SeriesInstance = new OneToManyDataRelation(m_Series, m_Instances);
};

// One study: two series, each with an equipment and two instances. Answers every row under the study.
std::vector<DataRow*> AddStudy(TreeDataSet& set, PatientDataRow* patient, StudyDataRow*& study) {
    study = set.Add(set.m_Studies, set.m_PatientStudy, patient);
    std::vector<DataRow*> rows;
    for (int s = 0; s < 2; ++s) {
        SeriesDataRow* series = set.Add(set.m_Series, set.m_StudySeries, study);
        rows.push_back(series);
        rows.push_back(set.Add(set.m_Equipments, set.m_SeriesEquipment, series));
        rows.push_back(set.Add(set.m_Instances, set.m_SeriesInstance, series));
        rows.push_back(set.Add(set.m_Instances, set.m_SeriesInstance, series));
    }
    return rows;
}

} // namespace

TEST(DataSetTables, AddTableRefusesTablesThatBelongSomewhere) {
    DataSet first(DataSetType::Patient);
    DataSet second(DataSetType::Transfer);
    auto* table = new DataTableInterface<PatientDataRow>("Patients");
    EXPECT_FALSE(first.AddTable(nullptr));
    ASSERT_TRUE(first.AddTable(table));
    EXPECT_FALSE(first.AddTable(table));
    EXPECT_FALSE(second.AddTable(table));
    EXPECT_EQ(first.GetTables().GetCount(), 1u);
    EXPECT_EQ(second.GetTables().GetCount(), 0u);
    EXPECT_EQ(second.GetDataSetType(), DataSetType::Transfer);

    auto* relation = new OneToManyDataRelation(table, table);
    EXPECT_FALSE(first.AddRelation(nullptr));
    EXPECT_TRUE(first.AddRelation(relation));
    EXPECT_FALSE(first.AddRelation(relation));
}

TEST(DataSetComparers, SettingNullDropsTheFormerComparer) {
    DataSet dataSet(DataSetType::Patient);
    EXPECT_EQ(dataSet.GetComparer(), nullptr);
    EXPECT_TRUE(dataSet.SetComparer(std::make_unique<LoosyPatientDataSetComparer>(true)));
    EXPECT_NE(dataSet.GetComparer(), nullptr);
    EXPECT_FALSE(dataSet.SetComparer(nullptr));
    EXPECT_EQ(dataSet.GetComparer(), nullptr);
}

TEST(DataSetRelations, ForEachRelationStopsAtTheFirstFalse) {
    TreeDataSet set;
    int calls = 0;
    EXPECT_TRUE(set.ForEachRelation([&calls](DataSet*, DataRelation*) { return ++calls > 0; }));
    EXPECT_EQ(calls, 4);
    calls = 0;
    EXPECT_FALSE(set.ForEachRelation([&calls](DataSet*, DataRelation*) { return ++calls != 2; }));
    EXPECT_EQ(calls, 2);
    DataSet empty(DataSetType::Patient);
    EXPECT_TRUE(empty.ForEachRelation([](DataSet*, DataRelation*) { return false; }));
}

TEST(CascadingRemoval, StudyGoesWithItsSeriesEquipmentsAndInstances) {
    TreeDataSet set;
    PatientDataRow* patient = set.Add<PatientDataRow>(set.m_Patients, nullptr, nullptr);
    StudyDataRow* study = nullptr;
    StudyDataRow* sibling = nullptr;
    std::vector<DataRow*> removed = AddStudy(set, patient, study);
    AddStudy(set, patient, sibling);
    removed.push_back(study);
    const std::size_t linksOfOneStudy = 1 + 2 + 2 + 4;
    ASSERT_EQ(set.Links(), 2 * linksOfOneStudy);

    ASSERT_TRUE(set.RemoveRowCascade(study));

    EXPECT_EQ(set.Links(), linksOfOneStudy) << "no link names a removed row";
    for (DataRow* row : removed) {
        EXPECT_EQ(row->GetState(), DataRowState::Detached);
        EXPECT_EQ(row->GetTable(), nullptr);
    }
    DataCollection<DataRow*> studies;
    ASSERT_TRUE(set.m_PatientStudy->GetChildren(patient, studies));
    EXPECT_EQ(studies.GetCount(), 1u);
    EXPECT_TRUE(studies.Contains(sibling));
    EXPECT_EQ(set.m_Series->GetRowCount(), 2u);
    EXPECT_EQ(set.m_Instances->GetRowCount(), 4u);
    EXPECT_EQ(set.m_Instances->GetRowCount(true), 4u) << "removed rows wait to be deleted";

    set.DeleteNewRows();
    EXPECT_EQ(set.m_Instances->GetRowCount(true), 0u);
    EXPECT_EQ(set.m_Equipments->GetRowCount(true), 0u);
    EXPECT_EQ(set.m_Studies->GetRowCount(true), 0u);
}

TEST(CascadingRemoval, RefusesRowsOutsideATable) {
    TreeDataSet set;
    PatientDataRow bare;
    EXPECT_FALSE(set.RemoveRowCascade(nullptr));
    EXPECT_FALSE(set.RemoveRowCascade(&bare));
    EXPECT_FALSE(set.RemoveRowCascade(set.m_Patients->NewRow()));
}

TEST(CascadingRemoval, ParentWithoutChildrenGoesAlone) {
    TreeDataSet set;
    PatientDataRow* patient = set.Add<PatientDataRow>(set.m_Patients, nullptr, nullptr);
    EXPECT_TRUE(set.RemoveRowCascade(patient));
    EXPECT_EQ(set.m_Patients->GetRowCount(), 0u);
}

TEST(CascadingRemoval, RowWithoutParentInARelationOfItsTableGoesToo) {
    TreeDataSet set;
    PatientDataRow* patient = set.Add<PatientDataRow>(set.m_Patients, nullptr, nullptr);
    StudyDataRow* orphan = set.Add<StudyDataRow>(set.m_Studies, nullptr, nullptr);
    SeriesDataRow* series = set.Add(set.m_Series, set.m_StudySeries, orphan);
    EXPECT_TRUE(set.RemoveRowCascade(orphan));
    EXPECT_EQ(series->GetState(), DataRowState::Detached);
    EXPECT_EQ(set.m_Studies->GetRowCount(), 0u);
    EXPECT_EQ(set.Links(), 0u);
    EXPECT_EQ(set.m_Patients->GetRowCount(), 1u);
    EXPECT_EQ(patient->GetState(), DataRowState::Added);
}

TEST(DataSetContents, ClearDeletesRowsAndLinksButKeepsTables) {
    TreeDataSet set;
    set.SetFilling(true);
    PatientDataRow* patient = set.Add<PatientDataRow>(set.m_Patients, nullptr, nullptr);
    EXPECT_EQ(patient->GetState(), DataRowState::Unchanged);
    StudyDataRow* study = nullptr;
    AddStudy(set, patient, study);
    set.m_Patients->NewRow();
    set.Clear();
    EXPECT_EQ(set.Links(), 0u);
    EXPECT_EQ(set.GetTables().GetCount(), 5u);
    EXPECT_EQ(set.GetRelations().GetCount(), 4u);
    for (DataTable* table : set.GetTables()) {
        EXPECT_EQ(table->GetRowCount(false) + table->GetRowCount(true), 0u) << table->GetName();
    }
    // The emptied set fills again.
    PatientDataRow* again = set.Add<PatientDataRow>(set.m_Patients, nullptr, nullptr);
    EXPECT_TRUE(set.m_Patients->Contains(again));
}
