/*
 * Holds the checks that run once for each instance row class, together with the sample values of
 * the two base classes. A test takes its class description from GetParam, has the table make a row
 * for the SOP class, and fills it by walking the list of values from base to derived. Clearing and
 * assignment are then judged through the same list, so a new row class needs a new description and
 * no new test.
 */
#include "InstanceRowClassChecks.h"

#include <memory>
#include <string>

#include "DataSet/ImageDataRow.h"
#include "RowFixtures.h"

namespace Orvane::DataModule::Testing {

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to this source file. Each value set in the first function is
// compared in the second and expected null or empty in the third, so the three change together.
const ClassValues kInstanceValues = {
    "instance",
    [](InstanceDataRow& row) {
        row.m_SOPInstanceUID.SetValue("1.2.826.0.1.7");
        row.m_InstanceNumber.SetValue(3);
        row.m_CustomData["ANATOMIC_REGION"] = PointerDataType(std::string("jaw"));
        row.m_TransferAttempts.SetValue(2);
    },
    [](const InstanceDataRow& row) {
        return row.m_SOPInstanceUID == std::string("1.2.826.0.1.7") && row.m_InstanceNumber == 3 &&
               row.m_CustomData.GetValue("ANATOMIC_REGION").GetBytes() == "jaw" && row.m_TransferAttempts == 2;
    },
    [](const InstanceDataRow& row) {
        return row.m_SOPInstanceUID.IsNull() && row.m_InstanceNumber.IsNull() && row.m_CustomData.Count() == 0 &&
               row.m_TransferAttempts.IsNull();
    },
};

const ClassValues kImageValues = {
    "image",
    [](InstanceDataRow& row) {
        // Every class that lists these values must derive from ImageDataRow, since As casts to a
        // reference and throws std::bad_cast otherwise.
        auto& image = As<ImageDataRow>(row);
        image.m_ImageComments.SetValue("upper jaw");
        image.m_NumberOfFrames.SetValue(4);
        image.m_ImagePixel.m_Columns.SetValue(256);
        image.m_NewLUT.SetValue(1);
    },
    [](const InstanceDataRow& row) {
        const auto& image = As<ImageDataRow>(row);
        return image.m_ImageComments.ToString() == "upper jaw" && image.m_NumberOfFrames == 4 &&
               image.m_ImagePixel.m_Columns == 256 && image.m_NewLUT == 1;
    },
    [](const InstanceDataRow& row) {
        const auto& image = As<ImageDataRow>(row);
        // The icon member must still test true on a cleared or new image, unlike its neighbours,
        // which become null.
        return image.m_ImageComments.IsNull() && image.m_NumberOfFrames.IsNull() &&
               image.m_ImagePixel.m_Columns.IsNull() && image.m_NewLUT.IsNull() && image.m_IconImage.m_Icon;
    },
};

namespace {

void FillAll(const InstanceRowClass& rowClass, InstanceDataRow& row) {
    for (const ClassValues& values : rowClass.values) {
        values.fill(row);
    }
}

} // namespace

InstanceDataRow* InstanceRowClasses::NewRow() {
    InstanceDataRow* row = m_Table.NewRow(GetParam().sopClass);
    EXPECT_NE(row, nullptr);
    return row;
}

InstanceDataRow* InstanceRowClasses::FilledRow() {
    InstanceDataRow* row = NewRow();
    if (row != nullptr) {
        // The custom data counts into m_Deletions, which lets a test tell a released object from
        // one merely detached from the row.
        row->SetCustomData(std::make_unique<CountedData>(m_Deletions));
        FillAll(GetParam(), *row);
    }
    return row;
}

TEST_P(InstanceRowClasses, TableMakesTheClassWithItsTypeCategoryAndNewValues) {
    const InstanceRowClass& rowClass = GetParam();
    InstanceDataRow* row = NewRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetRowType(), rowClass.type);
    EXPECT_EQ(row->GetCategory(), rowClass.category);
    EXPECT_EQ(row->GetState(), DataRowState::New);
    EXPECT_TRUE(row->IsSOPClass(rowClass.sopClass));
    for (const ClassValues& values : rowClass.values) {
        // A class whose new rows differ from cleared ones supplies isNew; for the others the null
        // check serves both purposes.
        EXPECT_TRUE((values.isNew != nullptr ? values.isNew : values.isNull)(*row)) << values.name;
    }
}

TEST_P(InstanceRowClasses, ClearFalseNullsOnlyTheClassesOwnValues) {
    const InstanceRowClass& rowClass = GetParam();
    InstanceDataRow* row = FilledRow();
    ASSERT_NE(row, nullptr);
    row->Clear(false);

    // The class's own values stand at the end of the list. With four entries and own equal to 1,
    // firstOwn is 3: entries 0 to 2 must keep their fill and entry 3 must be null.
    const std::size_t firstOwn = rowClass.values.size() - rowClass.own;
    for (std::size_t i = 0; i < rowClass.values.size(); ++i) {
        const ClassValues& values = rowClass.values[i];
        if (i < firstOwn) {
            EXPECT_TRUE(values.holdsFill(*row)) << values.name << " belongs to a base class";
        } else {
            EXPECT_TRUE(values.isNull(*row)) << values.name;
        }
    }
    EXPECT_NE(row->GetCustomData(), nullptr);
    EXPECT_TRUE(row->IsSOPClass(rowClass.sopClass));
}

TEST_P(InstanceRowClasses, ClearTrueNullsEverythingAndReleasesCustomData) {
    const InstanceRowClass& rowClass = GetParam();
    InstanceDataRow* row = FilledRow();
    ASSERT_NE(row, nullptr);
    row->Clear();
    for (const ClassValues& values : rowClass.values) {
        EXPECT_TRUE(values.isNull(*row)) << values.name;
    }
    EXPECT_EQ(row->GetCustomData(), nullptr);
    EXPECT_EQ(m_Deletions, 1);
    EXPECT_TRUE(row->IsSOPClass(rowClass.sopClass)) << "a row keeps the SOP class it was made for";
}

TEST_P(InstanceRowClasses, AssignmentCopiesValuesButNotTheRowsBookkeeping) {
    const InstanceRowClass& rowClass = GetParam();
    InstanceDataRow* target = NewRow();
    InstanceDataRow* source = FilledRow();
    ASSERT_TRUE(target != nullptr && source != nullptr);
    // Adding the target first gives it a table and a state that the filled source does not share,
    // so an assignment that copied them would show.
    ASSERT_TRUE(m_Table.AddRow(target, false));
    const DataRowState::Enum state = target->GetState();
    target->SetCustomData(std::make_unique<CountedData>(m_TargetDeletions));
    const DataRow::CustomData* customData = target->GetCustomData();
    // The source gets a foreign SOP class on purpose. The target must still report its own after
    // the assignment.
    source->m_SOPClassUID.SetValue(SOPClass::VerificationSOPClass);

    ASSERT_TRUE(rowClass.assign(*target, *source));
    for (const ClassValues& values : rowClass.values) {
        EXPECT_TRUE(values.holdsFill(*target)) << values.name;
    }
    EXPECT_EQ(target->GetRowType(), rowClass.type);
    EXPECT_EQ(target->GetTable(), &m_Table);
    EXPECT_EQ(target->GetState(), state);
    EXPECT_EQ(target->GetCustomData(), customData);
    EXPECT_EQ(m_TargetDeletions, 0);
    EXPECT_TRUE(target->IsSOPClass(rowClass.sopClass));

    // A copy made by the table for the source's SOP class goes through the same assignment.
    source->m_SOPClassUID.SetValue(rowClass.sopClass);
    // The table picks the row class by the source's SOP class, so the true one had to be put back
    // before this call.
    InstanceDataRow* copy = m_Table.NewRow(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRowType(), rowClass.type);
    for (const ClassValues& values : rowClass.values) {
        EXPECT_TRUE(values.holdsFill(*copy)) << values.name << " in a copy";
    }
}

} // namespace Orvane::DataModule::Testing
