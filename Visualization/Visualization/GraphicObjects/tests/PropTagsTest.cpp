#include "Visualization/GraphicObjects/PropTags.h"

#include <gtest/gtest.h>
#include <vtkInformation.h>
#include <vtkInformationIntegerKey.h>
#include <vtkInformationStringKey.h>
#include <vtkPropAssembly.h>
#include <vtkSmartPointer.h>

namespace {

using namespace Visualization::Core;

// Keys made at run time, as the graphic objects make theirs: the toolkit's key manager takes each one
// at construction and frees it at exit.
class PropTags : public ::testing::Test {
protected:
    template <class Key> static Key* MakeKey(const char* name, const char* location) {
        return new Key(name, location);
    }

    // A prop tagged the way a graphic object of that kind tags the props it draws.
    vtkSmartPointer<vtkPropAssembly> TaggedProp(const char* kind, int object, int item, int type) {
        auto keys = vtkSmartPointer<vtkInformation>::New();
        keys->Set(MakeKey<vtkInformationIntegerKey>("GraphicObject.Id", kind), object);
        keys->Set(MakeKey<vtkInformationIntegerKey>("GraphicItem.Id", kind), item);
        keys->Set(MakeKey<vtkInformationIntegerKey>("GraphicItem.Type", kind), type);
        auto prop = vtkSmartPointer<vtkPropAssembly>::New();
        prop->SetPropertyKeys(keys);
        return prop;
    }
};

TEST_F(PropTags, APickedPropLeadsBackToItsObjectAndItem) {
    auto prop = TaggedProp("Implant", 12, 3, 7);
    EXPECT_EQ(GetGraphicObjectId(prop), 12);
    EXPECT_EQ(GetGraphicItemId(prop), 3);
    EXPECT_EQ(GetGraphicItemType(prop), 7);
    EXPECT_EQ(GetPropTag(prop, "GraphicItem.Id", "Implant"), 3);
    // Another kind's tags are not this prop's.
    EXPECT_EQ(GetPropTag(prop, "GraphicItem.Id", "Note"), -1);
}

TEST_F(PropTags, APropWithoutTagsAnswersMinusOne) {
    auto bare = vtkSmartPointer<vtkPropAssembly>::New();
    EXPECT_EQ(GetGraphicObjectId(bare), -1);
    EXPECT_EQ(GetGraphicItemId(bare), -1);
    EXPECT_EQ(GetGraphicItemType(bare), -1);
    EXPECT_EQ(GetGraphicObjectId(nullptr), -1);

    auto keys = vtkSmartPointer<vtkInformation>::New();
    keys->Set(MakeKey<vtkInformationIntegerKey>("GraphicObject.Id", "Measure"), 12);
    bare->SetPropertyKeys(keys);
    EXPECT_EQ(GetGraphicObjectId(bare), 12);
    EXPECT_EQ(GetGraphicItemId(bare), -1);
}

TEST_F(PropTags, OnlyIntegerKeysOfTheExactNameCount) {
    auto keys = vtkSmartPointer<vtkInformation>::New();
    keys->Set(MakeKey<vtkInformationStringKey>("GraphicObject.Id", "Grid"), "12");
    keys->Set(MakeKey<vtkInformationIntegerKey>("GraphicObject.Identifier", "Grid"), 4);
    auto prop = vtkSmartPointer<vtkPropAssembly>::New();
    prop->SetPropertyKeys(keys);
    EXPECT_EQ(GetGraphicObjectId(prop), -1);
}

} // namespace
