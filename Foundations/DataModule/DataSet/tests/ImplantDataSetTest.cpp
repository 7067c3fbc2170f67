/*
 * Checks how an implant data set keeps manufacturers, brands and models as three linked tables.
 * Tests fill a fresh set, usually through AddNamed, which hands names to AddImplant and lets the
 * set find or create the parent rows. They then read counts, row states and rows reached through
 * the relations. Rows made with NewManufacturerRow or NewModelRow stand outside the tables until
 * they are added, so counts do not include them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "DataSet/ImplantDataSet.h"
#include "DataTypes/UIDGenerator.h"
#include "RowFixtures.h"

using namespace Orvane::DataModule;

namespace {

WStringDataType Text(const char* text) {
    return WStringDataType(std::string(text));
}

// An empty optional skips SetValue and leaves the measure as constructed. The search cases with a
// missing length or upper diameter depend on that being a null measure, not a zero.
NumberDataType<double> Measure(std::optional<double> value) {
    NumberDataType<double> measure;
    if (value) {
        measure.SetValue(*value);
    }
    return measure;
}

NumberDataType<unsigned char> Colour(unsigned char value) {
    return NumberDataType<unsigned char>(value);
}

// Adds one model by names, with measures and colours of no interest.
bool AddNamed(ImplantDataSet& set, const char* manufacturer, const char* brand, const char* model,
              bool systemModel = false) {
    // Other tests rely on these numbers: they read back 10.0 as the length, 200 as red and 50 as
    // blue, and search with 10.0, 4.1 and 3.5. Change them together. The final nullptr means the
    // model gets no custom data.
    return set.AddImplant(Text(manufacturer), Text(brand), Text(model), Text("text"), systemModel,
                          Measure(10.0), Measure(4.1), Measure(3.5), Text("new"), Colour(200), Colour(100),
                          Colour(50), nullptr);
}

bool HasUidType(const UIDDataType& uid, int type) {
    // Calling rfind with position 0 can match only at the start, so this is a prefix test. The dot
    // after the type matters: without it, type 1 would also accept an identifier whose type is 12.
    return uid.GetValue().rfind(UIDGenerator::DefaultRoot() + "." + std::to_string(type) + ".", 0) == 0;
}

// Gives null for an empty set as well as for two or more models, so it suits only tests that have
// added exactly one.
ImplantModelDataRow* OnlyModel(const ImplantDataSet& set) {
    DataCollection<ImplantModelDataRow*> models;
    set.GetModels(models);
    return models.GetCount() == 1 ? *models.begin() : nullptr;
}

} // namespace

TEST(ImplantCatalogue, NewDataSetHasItsThreeTablesAndTwoRelations) {
    ImplantDataSet set;
    EXPECT_TRUE(set.IsInitialized());
    EXPECT_EQ(set.GetDataSetType(), DataSetType::Implant);
    EXPECT_EQ(set.GetTables().GetCount(), 3u);
    EXPECT_EQ(set.GetRelations().GetCount(), 2u);
    // The counts are unsigned, so one sum of zero stands for three empty tables.
    EXPECT_EQ(set.GetManufacturerCount() + set.GetBrandCount() + set.GetModelCount(), 0u);
}

TEST(ImplantCatalogue, NewRowsCarrySetIdentifiersOfTheirKind) {
    // These rows are built without a data set, which shows that the identifiers come from the
    // rows' own construction and not from being added to a table.
    const ImplantManufacturerDataRow manufacturer;
    const ImplantBrandDataRow brand;
    const ImplantModelDataRow model;
    EXPECT_TRUE(HasUidType(manufacturer.m_Identifier, UIDGenerator::ImplantManufacturer));
    EXPECT_TRUE(HasUidType(brand.m_Identifier, UIDGenerator::ImplantBrand));
    EXPECT_TRUE(HasUidType(model.m_Identifier, UIDGenerator::ImplantModel));
    EXPECT_FALSE(model.m_Identifier.IsNull());
    EXPECT_FALSE(model.m_SystemModel.IsNull());
    EXPECT_FALSE(model.m_SystemModel.GetValue());
    EXPECT_EQ(model.GetRowType(), DataRowType::ImplantModel);
    EXPECT_EQ(brand.GetRowType(), DataRowType::ImplantBrand);
    EXPECT_EQ(manufacturer.GetRowType(), DataRowType::ImplantManufacturer);

    ImplantModelDataRow cleared;
    // The generated text is kept before the clear because afterwards GetValue on the null
    // identifier returns a default that differs from it. The system flag changes too: a new row
    // holds a set false, a cleared row holds null.
    const std::string given = cleared.m_Identifier.GetValue();
    cleared.Clear(false);
    EXPECT_TRUE(cleared.m_Identifier.IsNull());
    EXPECT_NE(cleared.m_Identifier.GetValue(), given) << "a cleared identifier reads its plain default";
    EXPECT_TRUE(cleared.m_SystemModel.IsNull());
}

TEST(ImplantCatalogue, ModelAssignmentCopiesEveryValueAndClearNullsThem) {
    ImplantModelDataRow source;
    source.m_Name.SetValue("Tapered 4.1");
    source.m_Version.SetValue("3");
    source.m_Length.SetValue(11.5);
    source.m_Sz.SetValue(1.0);
    source.m_SystemModel.SetValue(true);
    ImplantModelDataRow copy;
    copy = source;
    EXPECT_TRUE(copy.m_Version == source.m_Version);
    EXPECT_TRUE(copy.m_Name == source.m_Name);
    EXPECT_TRUE(copy.m_Length == 11.5);
    EXPECT_TRUE(copy.m_Sz == 1.0);
    EXPECT_TRUE(copy.m_SystemModel == true);
    // Assignment takes over the identifier as well, replacing the one the copy generated for
    // itself. Both rows then name the same model.
    EXPECT_EQ(copy.m_Identifier.GetValue(), source.m_Identifier.GetValue());
    copy.Clear(false);
    EXPECT_TRUE(copy.m_Version.IsNull());
    EXPECT_TRUE(copy.m_Length.IsNull());
}

TEST(ImplantCatalogue, AddingTheSameImplantTwiceReusesItsManufacturerAndBrand) {
    ImplantDataSet set;
    EXPECT_TRUE(AddNamed(set, "Maker", "Line", "Tapered"));
    EXPECT_EQ(set.GetManufacturerCount(), 1u);
    EXPECT_EQ(set.GetBrandCount(), 1u);
    EXPECT_EQ(set.GetModelCount(), 1u);
    const ImplantModelDataRow* model = OnlyModel(set);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetState(), DataRowState::Added);
    EXPECT_TRUE(model->m_Length == 10.0);
    EXPECT_TRUE(model->m_Red == 200);
    EXPECT_TRUE(model->m_SystemModel == false);
    EXPECT_FALSE(model->m_Identifier.IsNull()) << "the model keeps its own identifier once added";

    // Manufacturer, brand and model are all found by name this time, so the call returns false and
    // the three counts stay at one.
    EXPECT_FALSE(AddNamed(set, "Maker", "Line", "Tapered"));
    EXPECT_EQ(set.GetManufacturerCount(), 1u);
    EXPECT_EQ(set.GetBrandCount(), 1u);
    EXPECT_EQ(set.GetModelCount(), 1u);

    EXPECT_TRUE(AddNamed(set, "Maker", "Line", "Straight"));
    // A model name counts within its brand: "Tapered" already exists under "Line" but is new under
    // "Other line". That makes two brands and three models, still under one manufacturer.
    EXPECT_TRUE(AddNamed(set, "Maker", "Other line", "Tapered"));
    EXPECT_EQ(set.GetBrandCount(), 2u);
    EXPECT_EQ(set.GetModelCount(), 3u);
}

TEST(ImplantCatalogue, ManufacturersWithOneNameAreTwoWhenTheirIdentifiersDiffer) {
    ImplantDataSet set;
    ImplantManufacturerDataRow* first = set.NewManufacturerRow();
    ImplantManufacturerDataRow* second = set.NewManufacturerRow();
    first->m_Name.SetValue("Maker");
    second->m_Name.SetValue("Maker");
    ASSERT_TRUE(set.AddManufacturer(first));
    EXPECT_TRUE(set.AddManufacturer(second));
    ImplantManufacturerDataRow* sameIdentifier = set.NewManufacturerRow();
    // The identifier alone decides the refusal here, since this row was given no name.
    sameIdentifier->m_Identifier = first->m_Identifier;
    EXPECT_FALSE(set.AddManufacturer(sameIdentifier));
    ImplantManufacturerDataRow* byName = set.NewManufacturerRow();
    byName->m_Name.SetValue("Maker");
    // A new row comes with a generated identifier that matches nothing in the set. Setting it to
    // null lets the search go by name instead.
    byName->m_Identifier.SetNull();
    ImplantManufacturerDataRow* found = nullptr;
    EXPECT_TRUE(set.FindManufacturer(byName, found));
    // Two stored rows carry the name, and the test leaves open which of them the search returns.
    EXPECT_TRUE(found == first || found == second);
    EXPECT_EQ(set.GetManufacturerCount(), 2u);
}

TEST(ImplantCatalogue, AModelWithoutNameTextIsFoundByItsThreeMeasures) {
    struct Case {
        std::optional<double> length;
        std::optional<double> upper;
        std::optional<double> lower;
        bool found;
    };
    // Every stored model measures 10.0, 4.1 and 3.5. The second case differs only in the lower
    // diameter, 3.6 against 3.5, and the last two each lack one wanted measure; one mismatch or
    // one null is enough to find nothing.
    const Case cases[] = {
        {10.0, 4.1, 3.5, true},
        {10.0, 4.1, 3.6, false},
        {std::nullopt, 4.1, 3.5, false},
        {10.0, std::nullopt, 3.5, false},
    };
    for (const Case& c : cases) {
        ImplantDataSet set;
        ASSERT_TRUE(AddNamed(set, "Maker", "Line", ""));
        DataCollection<ImplantBrandDataRow*> brands;
        ASSERT_TRUE(set.GetBrands(brands));
        ImplantBrandDataRow* brand = *brands.begin();
        ImplantModelDataRow* wanted = set.NewModelRow();
        // The generated identifier is removed so that the search has to fall back on the measures.
        wanted->m_Identifier.SetNull();
        wanted->m_Name.SetValue("");
        wanted->m_Length = Measure(c.length);
        wanted->m_UpperDiameter = Measure(c.upper);
        wanted->m_LowerDiameter = Measure(c.lower);
        ImplantModelDataRow* found = nullptr;
        EXPECT_EQ(set.FindModel(brand, wanted, found), c.found);
        EXPECT_EQ(found != nullptr, c.found);

        // Now the null sits on the stored side while the wanted row has all three measures again,
        // the same values that matched in the first case.
        OnlyModel(set)->m_Length.SetNull();
        wanted->m_Length = Measure(10.0);
        wanted->m_UpperDiameter = Measure(4.1);
        wanted->m_LowerDiameter = Measure(3.5);
        EXPECT_FALSE(set.FindModel(brand, wanted, found)) << "a measure null in the stored model";
        wanted->m_Name.SetNull();
        EXPECT_FALSE(set.FindModel(brand, wanted, found)) << "no name at all finds nothing";
    }
}

TEST(ImplantCatalogue, RemovingAManufacturerDetachesItsBrandsAndModels) {
    ImplantDataSet set;
    ASSERT_TRUE(AddNamed(set, "Maker", "Line", "A"));
    ASSERT_TRUE(AddNamed(set, "Maker", "Line", "B"));
    ASSERT_TRUE(AddNamed(set, "Maker", "Other line", "C"));
    // This second maker repeats the brand name "Line" and the model name "A", so a removal that
    // went by name instead of by relation would take too much.
    ASSERT_TRUE(AddNamed(set, "Second maker", "Line", "A"));
    DataCollection<ImplantManufacturerDataRow*> manufacturers;
    ASSERT_TRUE(set.GetManufacturers(manufacturers));
    ImplantManufacturerDataRow* maker = nullptr;
    for (ImplantManufacturerDataRow* row : manufacturers) {
        if (row->m_Name == Text("Maker")) {
            maker = row;
        }
    }
    ASSERT_NE(maker, nullptr);
    DataCollection<ImplantModelDataRow*> models;
    // The models are collected before the removal, because their states are read afterwards, when
    // the manufacturer no longer leads to them. The three are A and B under "Line" and C under
    // "Other line".
    ASSERT_TRUE(set.GetManufacturerModels(maker, models));
    EXPECT_EQ(models.GetCount(), 3u);
    // RemoveManufacturer sets the caller's pointer to null, so a second pointer is kept to look at
    // the detached row.
    ImplantManufacturerDataRow* removed = maker;
    ASSERT_TRUE(set.RemoveManufacturer(maker));
    EXPECT_EQ(maker, nullptr);
    EXPECT_EQ(removed->GetState(), DataRowState::Detached);
    for (const ImplantModelDataRow* model : models) {
        EXPECT_EQ(model->GetState(), DataRowState::Detached);
    }
    EXPECT_EQ(set.GetManufacturerCount(), 1u);
    EXPECT_EQ(set.GetBrandCount(), 1u);
    EXPECT_EQ(set.GetModelCount(), 1u);
}

TEST(ImplantCatalogue, NavigationBetweenModelsBrandsAndManufacturers) {
    ImplantDataSet set;
    ASSERT_TRUE(AddNamed(set, "Maker", "Line", "A", true));
    ImplantModelDataRow* model = OnlyModel(set);
    ImplantBrandDataRow* brand = nullptr;
    ASSERT_TRUE(set.GetModelBrand(model, brand));
    ImplantManufacturerDataRow* manufacturer = nullptr;
    ASSERT_TRUE(set.GetBrandManufacturer(brand, manufacturer));
    EXPECT_TRUE(manufacturer->m_Name == Text("Maker"));
    EXPECT_TRUE(set.HasBrands(manufacturer));
    EXPECT_TRUE(set.HasModels(brand));
    EXPECT_TRUE(set.HasManufacturerModels(manufacturer));
    EXPECT_TRUE(set.HasSystemModels(brand));
    EXPECT_FALSE(set.HasUserModels(brand));
    EXPECT_TRUE(set.HasSystemModels(manufacturer));
    EXPECT_FALSE(set.HasUserModels(manufacturer));
    EXPECT_EQ(GetOwningImplantDataSet(model), &set);

    ImplantModelDataRow* detached = set.NewModelRow();
    // The variable still holds the brand found above, so the null check after this call shows that
    // a failed lookup resets its output.
    EXPECT_FALSE(set.GetModelBrand(detached, brand));
    EXPECT_EQ(brand, nullptr);
    DataCollection<ImplantModelDataRow*> models;
    EXPECT_FALSE(set.GetManufacturerModels(nullptr, models));
    // A row that was made by the set but not added has no owning data set to report.
    EXPECT_EQ(GetOwningImplantDataSet(detached), nullptr);
}

TEST(ImplantCatalogue, MergingTakesEveryModelOfManufacturersWithUserModelsAsUserModels) {
    ImplantDataSet source;
    // "Mixed" has one user model and one system model, while "System only" has no user model. The
    // choice is made per manufacturer, so "Shipped" of "Mixed" is taken along and "System only" is
    // left out.
    ASSERT_TRUE(AddNamed(source, "Mixed", "Line", "Mine", false));
    ASSERT_TRUE(AddNamed(source, "Mixed", "Line", "Shipped", true));
    ASSERT_TRUE(AddNamed(source, "System only", "Line", "Shipped", true));
    ImplantDataSet target;
    ASSERT_TRUE(AddNamed(target, "Mixed", "Line", "Mine", false));

    EXPECT_TRUE(target.MergeUserModels(source));
    EXPECT_EQ(target.GetManufacturerCount(), 1u) << "a manufacturer with system models only stays out";
    EXPECT_EQ(target.GetBrandCount(), 1u);
    EXPECT_EQ(target.GetModelCount(), 2u) << "the model already there is passed over";
    DataCollection<ImplantModelDataRow*> models;
    ASSERT_TRUE(target.GetModels(models));
    // The loop covers the model that was there before and the one merged in. The latter was a
    // system model in the source, so its false flag shows the change to a user model, while length
    // and colour came over unchanged.
    for (const ImplantModelDataRow* model : models) {
        EXPECT_TRUE(model->m_SystemModel == false);
        EXPECT_TRUE(model->m_Length == 10.0);
        EXPECT_TRUE(model->m_Blue == 50);
    }
}

TEST(ImplantCatalogue, CustomDataGoesWithTheModelOrIsReleasedWhenTheModelIsRefused) {
    ImplantDataSet set;
    int deletions = 0;
    ASSERT_TRUE(set.AddImplant(Text("Maker"), Text("Line"), Text("A"), Text(""), false, Measure(10.0),
                               Measure(4.0), Measure(3.0), Text("new"), Colour(1), Colour(2), Colour(3),
                               std::make_unique<Testing::CountedData>(deletions)));
    EXPECT_NE(OnlyModel(set)->GetCustomData(), nullptr);
    // The names repeat, so the model is refused and the custom data passed with it is destroyed.
    // The count of one belongs to this second object; the first stays attached to the stored
    // model.
    EXPECT_FALSE(set.AddImplant(Text("Maker"), Text("Line"), Text("A"), Text(""), false, Measure(10.0),
                                Measure(4.0), Measure(3.0), Text("new"), Colour(1), Colour(2), Colour(3),
                                std::make_unique<Testing::CountedData>(deletions)));
    EXPECT_EQ(deletions, 1);
    // This shorter overload takes neither a text, a system flag nor custom data.
    EXPECT_TRUE(set.AddImplant(Text("Maker"), Text("Line"), Text("B"), Measure(10.0), Measure(4.0),
                               Measure(3.0), Text("new"), Colour(1), Colour(2), Colour(3)));
}
