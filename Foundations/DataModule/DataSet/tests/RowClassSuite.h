/*
 * Defines a type-parameterized GoogleTest suite that checks how a row class starts, clears and
 * assigns its values. A source file specializes Traits for its row classes through the macro,
 * lists them in a Types list and instantiates the suite with a starting number. The tests then
 * walk the levels from Traits, filling a row and asking each level whether its values are held or
 * null.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DataSet/DataRowCategory.h"
#include "DataSet/DataTableInterface.h"
#include "RowFixtures.h"
#include "RowLevels.h"

// The checks every row class passes, instantiated over the row classes in a few files so that no
// single file has to build all of them.
namespace Orvane::DataModule::Testing {

// Declared without a body, so a row class that has no traits fails to compile instead of passing
// unchecked.
template <typename RowT> struct Traits;

// Levels are listed from the base class to the most derived one, because own counts from the end
// of the list. Each use supplies the closing semicolon.
#define ORVANE_ROW_TRAITS(RowT, TypeV, CategoryV, OwnV, ...)                                                 \
    template <> struct Traits<RowT> {                                                                        \
        static constexpr int32_t type = TypeV;                                                               \
        static constexpr DataRowCategory::Enum category = CategoryV;                                         \
        /* How many of the last levels the class declares itself. */                                         \
        static constexpr std::size_t own = OwnV;                                                             \
        static std::vector<Level> Levels() { return {__VA_ARGS__}; }                                         \
    }

template <typename RowT> class RowClass : public ::testing::Test {
protected:
    // Fills base levels too, so that the tests can tell values that were kept from values that
    // were cleared.
    void FillAll(DataRow& row) {
        for (const Level& level : Traits<RowT>::Levels()) {
            level.fill(row);
        }
    }
};

// Numbers the cases through the whole list of row classes, so that a class keeps its case names
// whichever file instantiates it.
template <int First> struct NumberedFrom {
    // GoogleTest passes the position in the type list, starting at 0: with First 5 the third class
    // is named 7.
    template <typename RowT> static std::string GetName(int index) { return std::to_string(First + index); }
};

TYPED_TEST_SUITE_P(RowClass);

TYPED_TEST_P(RowClass, NewRowHasItsTypeCategoryAndNullValues) {
    TypeParam row;
    EXPECT_EQ(row.GetRowType(), Traits<TypeParam>::type);
    EXPECT_EQ(row.GetCategory(), Traits<TypeParam>::category);
    EXPECT_EQ(row.GetState(), DataRowState::Unset);
    for (const Level& level : Traits<TypeParam>::Levels()) {
        // A level whose new values are not all null brings its own isNew; the others fall back to
        // isNull.
        EXPECT_TRUE((level.isNew != nullptr ? level.isNew : level.isNull)(row)) << level.name;
    }
    if (auto* stamp = StampOf(row)) {
        EXPECT_TRUE(stamp->IsNull());
    }
}

TYPED_TEST_P(RowClass, ClearFalseNullsOnlyTheClassesOwnValues) {
    int deletions = 0;
    TypeParam row;
    row.SetCustomData(std::make_unique<Testing::CountedData>(deletions));
    this->FillAll(row);
    // The stamp is filled separately, as the levels leave it out. Rows without a stamp return null
    // and skip this.
    if (auto* stamp = StampOf(row)) {
        stamp->SetValue(SOPClass::CTImageStorage);
    }
    row.Clear(false);

    const auto levels = Traits<TypeParam>::Levels();
    // With two levels and own 1 the result is 1, so level 0 must survive and level 1 be null. With
    // own 0 it equals the size and no level may be cleared. Own must not exceed the number of
    // levels, since the subtraction is unsigned.
    const std::size_t firstOwn = levels.size() - Traits<TypeParam>::own;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i < firstOwn) {
            EXPECT_TRUE(levels[i].holdsFill(row)) << levels[i].name << " belongs to a base class";
        } else {
            EXPECT_TRUE(levels[i].isNull(row)) << levels[i].name;
        }
    }
    EXPECT_NE(row.GetCustomData(), nullptr);
    if (auto* stamp = StampOf(row)) {
        EXPECT_EQ(stamp->GetValue(), SOPClass::CTImageStorage) << "a row keeps the SOP class it was made for";
    }
}

TYPED_TEST_P(RowClass, ClearTrueNullsEverythingAndReleasesCustomData) {
    // Declared before the row, so it outlives the custom data that counts into it.
    int deletions = 0;
    TypeParam row;
    row.SetCustomData(std::make_unique<Testing::CountedData>(deletions));
    this->FillAll(row);
    row.Clear();
    for (const Level& level : Traits<TypeParam>::Levels()) {
        EXPECT_TRUE(level.isNull(row)) << level.name;
    }
    EXPECT_EQ(row.GetCustomData(), nullptr);
    // One deletion shows that Clear released the data itself, before the row's destructor ran.
    EXPECT_EQ(deletions, 1);
}

TYPED_TEST_P(RowClass, AssignmentCopiesValuesButNotTheRowsBookkeeping) {
    int deletions = 0;
    DataTableInterface<TypeParam> table("Rows");
    TypeParam* target = table.NewRow();
    // The target comes from a table so that it has a table, a state and custom data that the
    // assignment could overwrite.
    ASSERT_TRUE(table.AddRow(target, false));
    ASSERT_TRUE(target->SetModified());
    target->SetCustomData(std::make_unique<Testing::CountedData>(deletions));
    const DataRow::CustomData* customData = target->GetCustomData();
    if (auto* stamp = StampOf(*target)) {
        stamp->SetValue(SOPClass::DigitalXRayImageStorage_ForPresentation);
    }

    TypeParam source;
    this->FillAll(source);
    // Source and target get different stamps, so a copied one would show.
    if (auto* stamp = StampOf(source)) {
        stamp->SetValue(SOPClass::CTImageStorage);
    }
    *target = source;

    for (const Level& level : Traits<TypeParam>::Levels()) {
        EXPECT_TRUE(level.holdsFill(*target)) << level.name;
    }
    EXPECT_EQ(target->GetRowType(), Traits<TypeParam>::type);
    EXPECT_EQ(target->GetTable(), &table);
    // SetModified on an added row left it Added, and the assignment does not change that either.
    EXPECT_EQ(target->GetState(), DataRowState::Added);
    EXPECT_EQ(target->GetCustomData(), customData);
    EXPECT_EQ(deletions, 0);
    if (auto* stamp = StampOf(*target)) {
        EXPECT_EQ(stamp->GetValue(), SOPClass::DigitalXRayImageStorage_ForPresentation);
    }
}

// A new TYPED_TEST_P has to be named in this list as well to become part of the suite.
REGISTER_TYPED_TEST_SUITE_P(RowClass, NewRowHasItsTypeCategoryAndNullValues,
                            ClearFalseNullsOnlyTheClassesOwnValues,
                            ClearTrueNullsEverythingAndReleasesCustomData,
                            AssignmentCopiesValuesButNotTheRowsBookkeeping);

} // namespace Orvane::DataModule::Testing
