/*
 * Checks the measure section: its kinds and points as text and XML, its equality, and its trips
 * through the store and a document. SampleMeasure provides a measure with three points. Equality
 * between measures ignores the owner and the points, so the round-trip tests compare those
 * separately, the points with SamePoints. The store tests look at raw keys as well, because each
 * point has a numbered key of its own and leftovers would otherwise be hard to see.
 */
#include "ConfigTestSupport.h"

#include "Core/Parameters/VeloParamMeasure.h"
#include "Core/Vocabulary/KeywordSets.h"

#include <wx/xml/xml.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using VeloTest::FreshStores;

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

// Coordinates are compared exactly, with no tolerance, so callers need values that survive six
// decimals. The sizes are compared first, which keeps the index valid for both lists.
bool SamePoints(const std::vector<MeasurePoint>& a, const std::vector<MeasurePoint>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t index = 0; index < a.size(); ++index) {
        if (a[index].x != b[index].x || a[index].y != b[index].y || a[index].z != b[index].z) {
            return false;
        }
    }
    return true;
}

VeloParamMeasure SampleMeasure() {
    // The first three numbers are the kind (0, Angle), the id (17) and the owner type; swapping
    // them would still compile. The coordinates have at most three decimals and are exact in
    // binary, so the text form returns them unchanged.
    VeloParamMeasure measure(0, 17, 0x200001, 12.75, wxColour(0, 255, 0), true, W("Canine <left>"));
    measure.m_Points = {{1.25, 2.0, 3.0}, {-4.5, 0.0, 10.125}, {7.0, 8.0, 9.0}};
    return measure;
}

TEST(MeasureTypes, KeysAndTheUndefinedKind) {
    // Keys must match exactly: another case or a trailing blank gives 5, the undefined kind. In
    // the other direction, numbers without a key, such as -1, give "UnDef".
    const struct {
        const char* key;
        int type;
    } cases[] = {{"Angle", 0},    {"Length", 1}, {"LengthSimple", 2},
                 {"Resample", 3}, {"Canal", 4},  {"length", 5},
                 {"UnDef", 5},    {"", 5},       {"Canal ", 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(StringToMeasureType(W(c.key)), c.type) << '"' << c.key << '"';
    }
    EXPECT_EQ(MeasureTypeToString(4), W("Canal"));
    EXPECT_EQ(MeasureTypeToString(5), W("UnDef"));
    EXPECT_EQ(MeasureTypeToString(-1), W("UnDef"));
}

TEST(MeasurePoints, TextAndXmlFormsWithSixDecimals) {
    EXPECT_EQ(PointToString({1.25, 2.0, 3.0}), W("(1.250000,2.000000,3.000000)"));
    // Round and square brackets are both accepted. Missing or unreadable coordinates become 0
    // without shifting the others, so "(x,2,3)" keeps 2 and 3 in their places, and a fourth number
    // is ignored.
    const struct {
        const char* text;
        MeasurePoint point;
    } cases[] = {
        {"(1.250000,2.000000,3.000000)", {1.25, 2.0, 3.0}},
        {"(1.5,2.5)", {1.5, 2.5, 0.0}},
        {"", {}},
        {"(", {}},
        {"(x,2,3)", {0.0, 2.0, 3.0}},
        {"[4,5,6,7]", {4.0, 5.0, 6.0}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SamePoints({StringToPoint(W(c.text))}, {c.point})) << c.text;
    }
    // Rounding to six decimals moves a value by at most half a unit of the last one, 5e-7.
    // -2.0000004 comes back as -2, which is 4e-7 away, while the whole number 1e6 returns exactly.
    const MeasurePoint precise{1.0 / 3.0, -2.0000004, 1e6};
    const MeasurePoint back = StringToPoint(PointToString(precise));
    EXPECT_NEAR(back.x, precise.x, 5e-7);
    EXPECT_NEAR(back.y, precise.y, 5e-7);
    EXPECT_EQ(back.z, 1e6);

    const std::unique_ptr<wxXmlNode> element = PointToXml({1.25, -2.0, 3.5});
    EXPECT_EQ(element->GetName(), W("Point"));
    EXPECT_EQ(element->GetAttribute(W("y")), W("-2.000000"));
    EXPECT_TRUE(SamePoints({PointFromXml(element.get())}, {{1.25, -2.0, 3.5}}));
    element->DeleteAttribute(W("z"));
    EXPECT_TRUE(SamePoints({PointFromXml(element.get())}, {{1.25, -2.0, 0.0}}));
    // The element name is case-sensitive, so "point" yields the zero point even though it carries
    // an x.
    wxXmlNode other(wxXML_ELEMENT_NODE, W("point"));
    other.AddAttribute(W("x"), W("4"));
    EXPECT_TRUE(SamePoints({PointFromXml(&other)}, {{}}));
}

TEST(MeasureSection, EqualityLeavesOwnerAndPointsOutTextDumpHasThemAll) {
    VeloTest::UseColourNames();
    // A measure with one point less and another owner still equals the sample; a different label
    // does not. Code that must notice moved points can't rely on operator==.
    VeloParamMeasure moved = SampleMeasure();
    moved.m_Points.pop_back();
    moved.m_OwnerType = 0x200002;
    EXPECT_EQ(moved, SampleMeasure());
    moved.m_Label = W("Canine");
    EXPECT_NE(moved, SampleMeasure());

    // A new measure is of kind Length, whereas loading an empty group gives the undefined kind.
    EXPECT_EQ(VeloParamMeasure().ToString(),
              W("@ID : -1\n@Type : Length\n@OwnerType : UnDef\n@Label : \n@Value : 0\n@Color : black\n"
                "@Visibility : true\n@Points : \n"));
    VeloParamMeasure two = SampleMeasure();
    two.m_Points.resize(2);
    EXPECT_EQ(two.ToString(),
              W("@ID : 17\n@Type : Angle\n@OwnerType : Axial\n@Label : Canine <left>\n@Value : 12.75\n"
                "@Color : rgb(0, 255, 0)\n@Visibility : true\n@Points : \n(1.250000,2.000000,3.000000)\n"
                "(-4.500000,0.000000,10.125000)\n"));

    // Copying through the base class must bring the points and the owner along. They are checked
    // one by one because equality would not reveal their loss.
    const VeloParamMeasure copied(static_cast<const VeloParameter&>(SampleMeasure()));
    EXPECT_TRUE(SamePoints(copied.m_Points, SampleMeasure().m_Points));
    EXPECT_EQ(copied.m_OwnerType, 0x200001);
}

class MeasureStore : public FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        VeloTest::UseColourNames();
    }
};

TEST_F(MeasureStore, AnEmptyGroupGivesTheUndefinedKindAndFalse) {
    // A filled measure shows which members Load resets and which it leaves alone when nothing is
    // stored.
    VeloParamMeasure measure = SampleMeasure();
    EXPECT_FALSE(measure.Load(wxString()));
    EXPECT_EQ(measure.m_Type, 5);
    EXPECT_EQ(measure.m_Id, -1);
    EXPECT_EQ(measure.m_OwnerType, 0);
    EXPECT_TRUE(measure.m_Visible);
    EXPECT_EQ(measure.m_Label, wxString());
    EXPECT_TRUE(measure.m_Points.empty());
    // Neither value nor colour was there: both stay.
    EXPECT_EQ(measure.m_Value, 12.75);
    EXPECT_EQ(measure.m_Colour, wxColour(0, 255, 0));
}

TEST_F(MeasureStore, ThreePointsRoundTripInOrder) {
    const VeloParamMeasure measure = SampleMeasure();
    VeloParamMeasure saved = measure;
    EXPECT_TRUE(saved.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/Measure/Type"), "Angle");
    EXPECT_EQ(Stored(true, "Tessaly/Measure/OwnerType"), "Axial");
    EXPECT_EQ(Stored(true, "Tessaly/Measure/Color"), "rgb(0, 255, 0)");
    // Points are stored under Points0, Points1 and so on, counted from 0, so the third has the
    // number 2.
    EXPECT_EQ(Stored(true, "Tessaly/Measure/Points2"), "(7.000000,8.000000,9.000000)");
    VeloParamMeasure loaded;
    EXPECT_TRUE(loaded.Load(wxString()));
    EXPECT_EQ(loaded, measure);
    EXPECT_EQ(loaded.m_OwnerType, 0x200001);
    EXPECT_TRUE(SamePoints(loaded.m_Points, measure.m_Points));
    // The store already holds these values, so a second Save has nothing to write.
    EXPECT_FALSE(saved.Save(wxString()));
}

// None of these changes affects operator==, so Save needs its own look at the points and the
// owner. If it used equality alone, a dragged point would be lost on the next load.
TEST_F(MeasureStore, MovedPointsOrAnotherOwnerAreSaved) {
    const std::function<void(VeloParamMeasure&)> changes[] = {
        [](VeloParamMeasure& measure) { measure.m_Points[1].y = 0.5; },
        [](VeloParamMeasure& measure) {
            measure.m_Points.push_back({1.0, 1.0, 1.0});
        },
        [](VeloParamMeasure& measure) { measure.m_OwnerType = 0x200004; },
    };
    for (std::size_t index = 0; index < std::size(changes); ++index) {
        // Clearing first makes the Save two lines below a first save in each round, independent of
        // the previous change.
        ClearStores();
        VeloParamMeasure measure = SampleMeasure();
        ASSERT_TRUE(measure.Save(wxString()));
        changes[index](measure);
        EXPECT_TRUE(measure.Save(wxString())) << index;
        VeloParamMeasure loaded;
        EXPECT_TRUE(loaded.Load(wxString())) << index;
        EXPECT_EQ(loaded.m_OwnerType, measure.m_OwnerType) << index;
        EXPECT_TRUE(SamePoints(loaded.m_Points, measure.m_Points)) << index;
    }
}

TEST_F(MeasureStore, AShorterListLeavesNoOlderPointsBehind) {
    VeloParamMeasure measure = SampleMeasure();
    ASSERT_TRUE(measure.Save(W("/Memento")));
    // Going from three points to two must also remove the key Points2. If it stayed, the next load
    // would bring the deleted point back.
    measure.m_Points.resize(2);
    EXPECT_TRUE(measure.Save(W("/Memento")));
    EXPECT_FALSE(IsStored(true, "Tessaly/Measure/Memento/Points2"));
    VeloParamMeasure loaded;
    EXPECT_TRUE(loaded.Load(W("/Memento")));
    EXPECT_TRUE(SamePoints(loaded.m_Points, measure.m_Points));

    measure.m_Points.clear();
    EXPECT_TRUE(measure.Save(W("/Memento")));
    EXPECT_FALSE(IsStored(true, "Tessaly/Measure/Memento/Points0"));
    // The object still holds two points from the load before, so Load has to empty its list when
    // the store has none.
    EXPECT_TRUE(loaded.Load(W("/Memento")));
    EXPECT_TRUE(loaded.m_Points.empty());
}

TEST_F(MeasureStore, AStoredVisibilityIsTrueUnlessZero) {
    VeloParamMeasure measure = SampleMeasure();
    ASSERT_TRUE(measure.Save(wxString()));
    // In the store any number but 0 means visible, so "2" is true. The XML form differs: there
    // only 1 is visible, as the last test of this file shows.
    Put(true, "Tessaly/Measure/Visibility", "2");
    VeloParamMeasure loaded;
    EXPECT_TRUE(loaded.Load(wxString()));
    EXPECT_TRUE(loaded.m_Visible);
    Put(true, "Tessaly/Measure/Visibility", "0");
    EXPECT_TRUE(loaded.Load(wxString()));
    EXPECT_FALSE(loaded.m_Visible);
    // Without its colour the measure is incomplete, and its points are not read.
    Put(true, "Tessaly/Measure/Color", "no colour");
    EXPECT_FALSE(loaded.Load(wxString()));
    // The previous load had filled in three points, so this also shows that an incomplete load
    // doesn't leave old points standing.
    EXPECT_TRUE(loaded.m_Points.empty());
}

TEST(MeasureXml, EveryValueRoundTripsTheDocumentText) {
    VeloTest::UseColourNames();
    VeloParamMeasure measure = SampleMeasure();
    // Id, colour and visibility are moved away from the sample; hidden in particular differs from
    // the default, so a flag that isn't read would be noticed.
    measure.m_Id = 12345678;
    measure.m_Colour = wxColour(12, 34, 56);
    measure.m_Visible = false;
    const std::unique_ptr<wxXmlNode> element = VeloTest::ThroughText(measure.WriteXml());
    ASSERT_NE(element, nullptr);
    VeloParamMeasure read;
    read.ReadXml(element.get());
    EXPECT_EQ(read, measure);
    EXPECT_EQ(read.m_Id, 12345678);
    EXPECT_EQ(read.m_OwnerType, 0x200001);
    EXPECT_TRUE(SamePoints(read.m_Points, measure.m_Points));
}

TEST(MeasureXml, ForeignElementsAndValuesOtherThanOne) {
    VeloTest::UseColourNames();
    std::unique_ptr<wxXmlNode> element = SampleMeasure().WriteXml();
    // The contents are complete and only the name is foreign, which is enough for ReadXml to fall
    // back to the defaults and drop the points the object held.
    element->SetName(W("Measures"));
    VeloParamMeasure read = SampleMeasure();
    read.ReadXml(element.get());
    EXPECT_EQ(read, VeloParamMeasure());
    EXPECT_TRUE(read.m_Points.empty());

    wxXmlNode partial(wxXML_ELEMENT_NODE, W("Measure"));
    VeloParameter::AddXmlValue(&partial, W("Visibility"), W("2"), false);
    VeloParameter::AddXmlValue(&partial, W("Type"), W("length"), false);
    // "2" is not 1, so the measure is hidden, and "length" in lower case is no known kind. The id
    // and owner are absent and take their defaults.
    read.ReadXml(&partial);
    EXPECT_FALSE(read.m_Visible);
    EXPECT_EQ(read.m_Type, 5);
    EXPECT_EQ(read.m_Id, -1);
    EXPECT_EQ(read.m_OwnerType, 0);
}

} // namespace
