// The implant's 3D object: the implant built from its dimensions, its own file or its templates, and
// the parts built on it, as meshes and as the mesh texts the viewer draws.
#include "Catalogue/CImplant3dObject.h"

#include <vtkDataArray.h>
#include <vtkPointData.h>

#include <algorithm>
#include <cmath>

#include "Catalogue/ImplantPartShapes.h"
#include "Database/ImplantMeshText.h"
#include "ImplantFilesTesting.h"

namespace {

using ImplantFilesTest::LibraryFolderTest;
using ImplantLibrary::CImplant3dObject;
using ImplantLibrary::ImplantCatalogItem;
using ImplantLibrary::ImplantPartMeshes;
using ImplantLibrary::ImplantPartTexts;
using Mesh = vtkSmartPointer<vtkPolyData>;

using ImplantObject = LibraryFolderTest;

using ImplantLibrary::IdentityPlacement;

// Only these three dimensions are set. The others keep their defaults, for which the tests expect
// a body of 0.8 and a head of 0.2 of the length.
ImplantCatalogItem Item(double length, double diameter, double apical) {
    ImplantCatalogItem item;
    item.m_Description.m_Length = length;
    item.m_Description.m_UpperDiameter = diameter;
    item.m_Description.m_LowerDiameter = apical;
    return item;
}

struct Bounds {
    // In VTK's order: x, y and z, each as minimum then maximum, so b[4] is the bottom and b[5] the
    // top.
    double b[6];
    explicit Bounds(vtkPolyData* mesh) { mesh->GetBounds(b); }
};

// The object3D text of a cylinder along z of the height and diameter, centred on the origin.
std::string CylinderText(double height, double diameter) {
    // The cylinder runs from -height / 2 to height / 2, so a height of 6 puts its top at 3.
    // Expected values in the tests below count on this.
    std::string text;
    EXPECT_TRUE(ImplantLibrary::MeshToText(
        text, IdentityPlacement, ImplantLibrary::PartShapes::Cylinder(height, diameter, true, nullptr, 0.0)));
    return text;
}

TEST_F(ImplantObject, AnImplantOfDimensionsHasItsBodyBelowZeroAndItsHeadAbove) {
    CImplant3dObject object;
    object.setItem(Item(10.0, 4.0, 3.5));
    ImplantPartMeshes meshes;
    object.buildParts(meshes);
    const Mesh& implant = meshes.parts[ImplantPartMeshes::Implant];
    ASSERT_NE(implant, nullptr);
    const Bounds bounds(implant);
    EXPECT_NEAR(bounds.b[4], -8.0, 1e-4) << "catalogue length 0.8 x 10";
    EXPECT_NEAR(bounds.b[5], 2.0, 1e-4) << "head length 0.2 x 10";
    // The point scalars tell the two pieces apart: a value above 0.05 marks a point of the head.
    // Height alone would not do, as head and body meet at z = 0.
    vtkDataArray* marks = implant->GetPointData()->GetScalars();
    ASSERT_NE(marks, nullptr);
    int head = 0;
    int body = 0;
    for (vtkIdType i = 0; i < implant->GetNumberOfPoints(); ++i) {
        double p[3];
        implant->GetPoint(i, p);
        const double radius = std::hypot(p[0], p[1]);
        if (marks->GetTuple1(i) > 0.05) {
            ++head;
            EXPECT_GE(p[2], -1e-4);
            EXPECT_LE(p[2], 2.0 + 1e-4);
            EXPECT_NEAR(radius, 2.0, 1e-3) << "a head of the implant's diameter 4";
        } else {
            ++body;
            EXPECT_LE(p[2], 1e-4);
            // The body's points lie on its two rims, at -8 and 0, so the middle, -4, separates
            // them: a radius of 3.5 / 2 = 1.75 below and 4 / 2 = 2 above.
            EXPECT_NEAR(radius, p[2] < -4.0 ? 1.75 : 2.0, 1e-3) << "apical 3.5, top 4";
        }
    }
    // Without these counts the loop would also pass on a mesh that lacks one of the pieces.
    EXPECT_GT(head, 0);
    EXPECT_GT(body, 0);
    // The default abutment data give no abutment; the restorative space is then as wide as the implant.
    EXPECT_EQ(meshes.parts[ImplantPartMeshes::AbutmentPart], nullptr);
    EXPECT_EQ(meshes.parts[ImplantPartMeshes::SleevePart], nullptr);
    ASSERT_NE(meshes.parts[ImplantPartMeshes::Axis], nullptr);
    ASSERT_NE(meshes.parts[ImplantPartMeshes::RestorativeSpacePart], nullptr);
    const Bounds space(meshes.parts[ImplantPartMeshes::RestorativeSpacePart]);
    EXPECT_NEAR(space.b[1] - space.b[0], 4.0, 1e-3);
    EXPECT_NEAR(space.b[4], 2.0, 1e-4);
}

TEST_F(ImplantObject, ASelectorOfFourFalseBuildsTheImplantOnly) {
    ImplantCatalogItem item = Item(10.0, 4.0, 3.5);
    // Usable abutment data, so that the missing abutment is due to the selector and not to the
    // data. The second build shows that the data suffice.
    item.m_Abutment.mode = 1;
    item.m_Abutment.baseDiameter = 3.0;
    item.m_Abutment.baseLength = 2.0;
    const ImplantLibrary::ImplantPartSelector none{false, false, false, false};
    CImplant3dObject object;
    object.setItem(item);
    ImplantPartMeshes meshes;
    object.buildParts(meshes, &none);
    EXPECT_NE(meshes.parts[ImplantPartMeshes::Implant], nullptr);
    // The implant has index 0, so the loop starts behind it.
    for (int part = 1; part < ImplantPartMeshes::Count; ++part) {
        EXPECT_EQ(meshes.parts[part], nullptr) << "part " << part;
    }
    // All parts: the abutment now, and the restorative space above it.
    object.buildParts(meshes);
    ASSERT_NE(meshes.parts[ImplantPartMeshes::AbutmentPart], nullptr);
    // The implant's top at 2 plus the abutment's base length of 2.
    EXPECT_NEAR(Bounds(meshes.parts[ImplantPartMeshes::RestorativeSpacePart]).b[4], 4.0, 1e-4);
}

TEST_F(ImplantObject, AnImplantHoldingItsAbutmentGetsNoneYetItsSpaceUsesTheAbutmentData) {
    ImplantCatalogItem item = Item(10.0, 4.0, 3.5);
    // The abutment data equal those of the test before; only this flag differs. It keeps the
    // abutment from being built and the space at 2 instead of 4, while the space's width still
    // comes from the base diameter.
    item.m_Description.m_AbutmentFlag = true;
    item.m_Abutment.mode = 1;
    item.m_Abutment.baseDiameter = 3.0;
    item.m_Abutment.baseLength = 2.0;
    CImplant3dObject object;
    object.setItem(item);
    ImplantPartMeshes meshes;
    object.buildParts(meshes);
    EXPECT_EQ(meshes.parts[ImplantPartMeshes::AbutmentPart], nullptr);
    ASSERT_NE(meshes.parts[ImplantPartMeshes::RestorativeSpacePart], nullptr);
    const Bounds space(meshes.parts[ImplantPartMeshes::RestorativeSpacePart]);
    EXPECT_NEAR(space.b[1] - space.b[0], 3.0, 1e-3) << "the abutment's diameter";
    EXPECT_NEAR(space.b[4], 2.0, 1e-4) << "on the implant's own top";
}

TEST_F(ImplantObject, AnOwnMeshTextIsUsedAsReadOrScaledToTheCatalogue) {
    CImplant3dObject object;
    ImplantCatalogItem item = Item(12.0, 5.0, 4.0);
    item.m_Description.m_CatalogueLength = 11.0;
    item.m_Description.m_HeadLength = 0.0;
    object.setItem(item);
    // 6 high and 2 wide, unlike the item's dimensions, so each size checked below shows whether it
    // came from the text or from the catalogue.
    object.setMeshText(CylinderText(6.0, 2.0));
    ImplantPartMeshes asRead;
    object.buildParts(asRead);
    ASSERT_NE(asRead.parts[0], nullptr);
    EXPECT_NEAR(Bounds(asRead.parts[0]).b[5], 3.0, 1e-4);

    // Scaling now has to stretch the width by 5 / 2 = 2.5 and the height by 11 / 6. The text set
    // before stays in use, also after the next setItem.
    object.setScaleToCatalogue(true);
    ImplantPartMeshes scaled;
    object.buildParts(scaled);
    const Bounds bounds(scaled.parts[0]);
    EXPECT_NEAR(bounds.b[1] - bounds.b[0], 5.0, 1e-3) << "the larger diameter";
    EXPECT_NEAR(bounds.b[5] - bounds.b[4], 11.0, 1e-3) << "the catalogue length";

    // No diameter to scale to: the mesh keeps its own size rather than collapsing.
    object.setItem(Item(12.0, -1.0, 4.0));
    ImplantPartMeshes kept;
    object.buildParts(kept);
    ASSERT_NE(kept.parts[0], nullptr);
    const Bounds keptBounds(kept.parts[0]);
    EXPECT_NEAR(keptBounds.b[1] - keptBounds.b[0], 2.0, 1e-3);
    EXPECT_NEAR(keptBounds.b[5] - keptBounds.b[4], 6.0, 1e-3);
}

TEST_F(ImplantObject, AModelsOwnFileKeepsItsTextAndGetsItsOtherParts) {
    // 8 high, so its top is at 4, while the item's length of 10 would put it at 2. The last check
    // relies on this difference.
    const std::string own = CylinderText(8.0, 3.0);
    Put("Maker/R1.impl", own);
    ImplantCatalogItem item = Item(10.0, 4.0, 3.5);
    item.m_Description.m_ModelCode = "Maker/R1";
    ImplantPartTexts texts;
    // A mark that tells a part left alone from one that was emptied.
    texts[ImplantPartMeshes::SleevePart] = "left as it was";
    ASSERT_TRUE(ImplantLibrary::buildImplantPartTexts(item, texts));
    // The text as a plain library file reads: its lines joined.
    std::string joined = own;
    joined.erase(std::remove(joined.begin(), joined.end(), '\n'), joined.end());
    EXPECT_EQ(texts[ImplantPartMeshes::Implant], joined);
    EXPECT_EQ(texts[ImplantPartMeshes::SleevePart], "left as it was") << "no sleeve data: not built";
    EXPECT_TRUE(texts[ImplantPartMeshes::AbutmentPart].empty());
    for (const int part : {ImplantPartMeshes::Axis, ImplantPartMeshes::RestorativeSpacePart}) {
        Mesh mesh;
        EXPECT_TRUE(ImplantLibrary::TextToScaledMesh(texts[part], mesh)) << "part " << part;
    }
    // The restorative space stands on the file's mesh (top at 4), not on the dimensions' (top at 2).
    Mesh space;
    ASSERT_TRUE(ImplantLibrary::TextToScaledMesh(texts[ImplantPartMeshes::RestorativeSpacePart], space));
    EXPECT_NEAR(Bounds(space).b[4], 4.0, 1e-4);
}

TEST_F(ImplantObject, TemplatesAreScaledToTheCataloguesDimensions) {
    // The templates are 1 and 2 high and both 1 wide, so the sizes expected below cannot come from
    // them unscaled: the head has to grow to 2, the body to 8 and the width to 4.
    Put("Implant Template/Head/H.impl", CylinderText(1.0, 1.0));
    Put("Implant Template/Body/B.impl", CylinderText(2.0, 1.0));
    ImplantCatalogItem item = Item(10.0, 4.0, 3.0);
    // The code names the head template first and the body template second, separated by a comma.
    item.m_Description.m_ModelCode = "H,B";
    ImplantPartTexts texts;
    ASSERT_TRUE(ImplantLibrary::buildImplantPartTexts(item, texts));
    Mesh implant;
    ASSERT_TRUE(ImplantLibrary::TextToScaledMesh(texts[ImplantPartMeshes::Implant], implant));
    const Bounds bounds(implant);
    EXPECT_NEAR(bounds.b[4], -8.0, 1e-4);
    EXPECT_NEAR(bounds.b[5], 2.0, 1e-4);
    EXPECT_NEAR(bounds.b[1] - bounds.b[0], 4.0, 1e-3);
}

TEST_F(ImplantObject, AnItemWithoutFileOrDimensionsGivesNoMeshes) {
    // Each case leaves nothing to build from: a length of 0, dimensions of -1, or a code without a
    // file while the dimensions are 0.
    const struct {
        const char* name;
        ImplantCatalogItem item;
    } cases[] = {
        {"no dimensions", Item(0.0, 4.0, 3.5)},
        {"dimensions not given", Item(-1.0, -1.0, -1.0)},
        {"a template found nowhere",
         [] {
             ImplantCatalogItem item = Item(0.0, 0.0, 0.0);
             item.m_Description.m_ModelCode = "Missing";
             return item;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImplantPartTexts texts;
        EXPECT_FALSE(ImplantLibrary::buildImplantPartTexts(c.item, texts));
        // A failed build must not leave a part's text behind, not even for parts that need no
        // implant dimensions.
        for (const std::string& text : texts) {
            EXPECT_TRUE(text.empty());
        }
    }
    ImplantPartTexts texts;
    // The length and the lower diameter are given here, yet with an upper diameter of 0 no implant
    // is built.
    EXPECT_FALSE(ImplantLibrary::buildImplantFromTemplates("", "", Item(10.0, 0.0, 3.5), texts));
}

} // namespace
