#include <gtest/gtest.h>

#include "DataSet/DataRelationInterface.h"
#include "DataSet/DataTableInterface.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/StudyDataRow.h"

using namespace Orvane::DataModule;

namespace {

// Patients over studies, with rows already in their tables.
class Relations : public ::testing::Test {
protected:
    PatientDataRow* Patient() {
        PatientDataRow* row = m_Patients.NewRow();
        m_Patients.AddRow(row, false);
        return row;
    }
    StudyDataRow* Study() {
        StudyDataRow* row = m_Studies.NewRow();
        m_Studies.AddRow(row, false);
        return row;
    }
    static DataCollection<DataRow*> Children(const DataRelation& relation, DataRow* parent) {
        DataCollection<DataRow*> children;
        relation.GetChildren(parent, children);
        return children;
    }
    static DataRow* Parent(const DataRelation& relation, DataRow* child) {
        DataCollection<DataRow*> parents;
        relation.GetParents(child, parents);
        return parents.GetCount() == 1 ? parents.GetFirst() : nullptr;
    }

    DataTableInterface<PatientDataRow> m_Patients{"Patients"};
    DataTableInterface<StudyDataRow> m_Studies{"Studies"};
    OneToManyDataRelation m_OneToMany{&m_Patients, &m_Studies};
    OneToOneDataRelation m_OneToOne{&m_Patients, &m_Studies};
};

} // namespace

TEST_F(Relations, LinksOnlyRowsThatAreInTheRelationsTables) {
    PatientDataRow* patient = Patient();
    StudyDataRow* study = Study();
    StudyDataRow* stillNew = m_Studies.NewRow();
    for (DataRelation* relation :
         {static_cast<DataRelation*>(&m_OneToMany), static_cast<DataRelation*>(&m_OneToOne)}) {
        EXPECT_FALSE(relation->Add(nullptr, study));
        EXPECT_FALSE(relation->Add(patient, nullptr));
        EXPECT_FALSE(relation->Add(patient, stillNew)) << "a child that was not added yet";
        EXPECT_FALSE(relation->Add(study, patient)) << "tables swapped";
        EXPECT_TRUE(relation->Add(patient, study));
    }
}

TEST_F(Relations, OneToManyKeepsTheFirstParentOfAChild) {
    PatientDataRow* first = Patient();
    PatientDataRow* second = Patient();
    StudyDataRow* a = Study();
    StudyDataRow* b = Study();
    ASSERT_TRUE(m_OneToMany.Add(first, a));
    ASSERT_TRUE(m_OneToMany.Add(first, b));
    EXPECT_FALSE(m_OneToMany.Add(second, a));
    EXPECT_EQ(Parent(m_OneToMany, a), first);
    EXPECT_EQ(Children(m_OneToMany, first).GetCount(), 2u);
    EXPECT_EQ(Children(m_OneToMany, second).GetCount(), 0u);

    DataCollection<StudyDataRow*> studies;
    ASSERT_TRUE(m_OneToMany.GetChildren(first, studies));
    EXPECT_TRUE(studies.Contains(a));
    EXPECT_TRUE(studies.Contains(b));
}

TEST_F(Relations, OneToOneRefusesASecondChildAndASecondParent) {
    PatientDataRow* first = Patient();
    PatientDataRow* second = Patient();
    StudyDataRow* a = Study();
    StudyDataRow* b = Study();
    ASSERT_TRUE(m_OneToOne.Add(first, a));
    EXPECT_FALSE(m_OneToOne.Add(first, b));
    EXPECT_FALSE(m_OneToOne.Add(second, a));
    EXPECT_EQ(Children(m_OneToOne, second).GetCount(), 0u);
    EXPECT_EQ(Parent(m_OneToOne, b), nullptr);
    EXPECT_EQ(Parent(m_OneToOne, a), first);
}

TEST_F(Relations, QueriesEmptyTheirOutputEvenWhenRefused) {
    PatientDataRow* patient = Patient();
    StudyDataRow* study = Study();
    DataCollection<DataRow*> out;
    out.Add(patient);
    EXPECT_TRUE(m_OneToMany.GetChildren(patient, out));
    EXPECT_EQ(out.GetCount(), 0u);

    out.Add(patient);
    out.GetFirst();
    EXPECT_FALSE(m_OneToMany.GetChildren(study, out)) << "a row of the child table";
    EXPECT_EQ(out.GetCount(), 0u);
    EXPECT_EQ(out.GetNext(), nullptr);

    out.Add(patient);
    EXPECT_FALSE(m_OneToMany.GetParents(patient, out));
    EXPECT_EQ(out.GetCount(), 0u);
    EXPECT_FALSE(m_OneToMany.GetChildren(nullptr, out));
}

TEST_F(Relations, RemoveDropsTheChildsLinkWhateverParentIsGiven) {
    PatientDataRow* a = Patient();
    PatientDataRow* b = Patient();
    StudyDataRow* study = Study();
    ASSERT_TRUE(m_OneToMany.Add(b, study));
    EXPECT_TRUE(m_OneToMany.Remove(a, study));
    EXPECT_EQ(Parent(m_OneToMany, study), nullptr);
    EXPECT_EQ(Children(m_OneToMany, b).GetCount(), 0u);
    EXPECT_FALSE(m_OneToMany.Remove(a, study)) << "no link left";
}

TEST_F(Relations, RemoveParentDropsEveryLinkAndFailsWithoutChildren) {
    PatientDataRow* patient = Patient();
    StudyDataRow* a = Study();
    StudyDataRow* b = Study();
    EXPECT_FALSE(m_OneToMany.RemoveParent(patient));
    ASSERT_TRUE(m_OneToMany.Add(patient, a));
    ASSERT_TRUE(m_OneToMany.Add(patient, b));
    EXPECT_TRUE(m_OneToMany.RemoveParent(patient));
    EXPECT_EQ(Parent(m_OneToMany, a), nullptr);
    EXPECT_EQ(Parent(m_OneToMany, b), nullptr);
    EXPECT_TRUE(m_OneToMany.Add(Patient(), a)) << "free to link again";

    ASSERT_TRUE(m_OneToOne.Add(patient, b));
    EXPECT_TRUE(m_OneToOne.RemoveParent(patient));
    EXPECT_FALSE(m_OneToOne.RemoveParent(patient));
    EXPECT_TRUE(m_OneToOne.Add(patient, a));
    EXPECT_TRUE(m_OneToOne.RemoveChild(a));
    EXPECT_FALSE(m_OneToOne.RemoveChild(a));
}

TEST_F(Relations, ClearLeavesEveryChildWithoutParent) {
    PatientDataRow* patient = Patient();
    StudyDataRow* study = Study();
    ASSERT_TRUE(m_OneToMany.Add(patient, study));
    m_OneToMany.Clear();
    DataCollection<DataRow*> parents;
    EXPECT_TRUE(m_OneToMany.GetParents(study, parents));
    EXPECT_EQ(parents.GetCount(), 0u);
    EXPECT_TRUE(m_OneToMany.Add(patient, study));
}
