// The implant as the viewer places it takes every field of the library's description, and gives them back.
#include "Catalogue/ImplantInfoConversion.h"

#include <gtest/gtest.h>

namespace {

TEST(ImplantInfoConversion, EveryFieldOfTheDescriptionReachesItsPlace) {
    // The three measures are length, lower diameter and upper diameter, in that order. Texts and
    // numbers all differ, so two fields exchanged in the conversion would show.
    Orvane::DataModule::ImplantModelDescription description("Maker", "Line", "R1", "7", "3", "update", "r1.impl", 11.5,
                                                            3.5, 4.1, 10, 20, 30, true, true, true, 12.0, 4.8, 1.5);
    // Set apart from the constructor call, which takes neither of these two. 9.5 differs from the
    // catalogue length of 12, so the second length cannot pass by being filled from the first.
    description.m_FourthText = "fourth";
    description.m_SecondCatalogueLength = 9.5;
    const ImplantInfo info = ImplantLibrary::ToImplantInfo(description);
    EXPECT_EQ("Maker", info.manufacturerName);
    EXPECT_EQ("Line", info.brandName);
    EXPECT_EQ("R1", info.modelName);
    EXPECT_EQ("fourth", info.implantVersion);
    EXPECT_EQ("7", info.manufacturerVersion);
    EXPECT_EQ("3", info.modelVersion);
    EXPECT_EQ("update", info.status);
    EXPECT_EQ("r1.impl", info.templateId);
    EXPECT_DOUBLE_EQ(11.5, info.length);
    EXPECT_DOUBLE_EQ(3.5, info.apicalDiameter);
    EXPECT_DOUBLE_EQ(4.1, info.diameter);
    EXPECT_EQ(10, info.red);
    EXPECT_EQ(20, info.green);
    EXPECT_EQ(30, info.blue);
    EXPECT_TRUE(info.favorite);
    EXPECT_TRUE(info.system);
    EXPECT_TRUE(info.withAbutment);
    EXPECT_DOUBLE_EQ(12.0, info.catalogLength);
    EXPECT_DOUBLE_EQ(9.5, info.spareMeasure);
    EXPECT_DOUBLE_EQ(4.8, info.headDiameter);
    EXPECT_DOUBLE_EQ(1.5, info.headLength);

    // A description never filled in has to keep its defaults: -1 for a length not known, and 255
    // for blue, not 0.
    const ImplantInfo fresh = ImplantLibrary::ToImplantInfo(Orvane::DataModule::ImplantModelDescription());
    EXPECT_DOUBLE_EQ(-1.0, fresh.length);
    EXPECT_EQ(255, fresh.blue);
    EXPECT_FALSE(fresh.favorite);

    // Back again, nothing lost, the fourth text and the spare length included.
    const Orvane::DataModule::ImplantModelDescription back = ImplantLibrary::FromImplantInfo(info);
    // Besides the comparison as a whole, the fields set apart above are checked by name, so that
    // the test does not depend on the equality operator covering them.
    EXPECT_EQ(description, back);
    EXPECT_EQ("fourth", back.m_FourthText);
    EXPECT_DOUBLE_EQ(9.5, back.m_SecondCatalogueLength);
    EXPECT_DOUBLE_EQ(4.8, back.m_HeadDiameter);
}

} // namespace
