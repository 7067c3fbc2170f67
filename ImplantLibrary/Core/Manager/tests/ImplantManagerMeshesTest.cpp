// The implant manager's meshes of an implant: built from the model files of the library folder as the
// preview asks for them (templates sorted or taken as given), and as the texts the viewer draws.
#include "ImplantManagerTesting.h"

#include <array>
#include <filesystem>

#include "Catalogue/CImplant3dObject.h"
#include "Catalogue/ImplantPartShapes.h"
#include "Database/ImplantMeshText.h"

namespace ImplantManagerTest {
namespace {

using ImplantLibrary::CImplantManager;
using ImplantLibrary::ImplantCatalogItem;
using ImplantLibrary::ImplantPartMeshes;
using Mesh = vtkSmartPointer<vtkPolyData>;

using ImplantLibrary::IdentityPlacement;

class ManagerMeshes : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        const std::string library = PrepareLibraryFolder();
        // A head template twice as wide as it is high, a body template as wide as it is high.
        Put(library + "/Implant Template/Head/H.impl", Cylinder(1.0, 2.0));
        Put(library + "/Implant Template/Body/B.impl", Cylinder(1.0, 1.0));
    }

    static std::string Cylinder(double height, double diameter) {
        std::string text;
        EXPECT_TRUE(ImplantLibrary::MeshToText(
            text, IdentityPlacement,
            ImplantLibrary::PartShapes::Cylinder(height, diameter, true, nullptr, 0.0)));
        return text;
    }

    static void Put(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        OrvaneTest::WriteFile(path, bytes);
    }

    static ImplantCatalogItem Item(const std::string& templateText) {
        ImplantCatalogItem item;
        item.m_Description.m_ModelCode = templateText;
        item.m_Description.m_Length = 10.0;
        item.m_Description.m_UpperDiameter = 4.0;
        item.m_Description.m_LowerDiameter = 3.0;
        return item;
    }

    // The z range and the x extent of the implant the manager builds.
    static std::array<double, 3> Implant(CImplantManager& manager, const ImplantCatalogItem& item,
                                         bool asGiven) {
        ImplantPartMeshes meshes;
        EXPECT_TRUE(manager.BuildImplantObject(item, meshes, asGiven, nullptr));
        const Mesh& implant = meshes.parts[ImplantPartMeshes::Implant];
        if (implant == nullptr) {
            return {0.0, 0.0, 0.0};
        }
        double bounds[6];
        implant->GetBounds(bounds);
        return {bounds[4], bounds[5], bounds[1] - bounds[0]};
    }
};

TEST_F(ManagerMeshes, TheImplantComesFromItsTemplatesOrItsDimensions) {
    CImplantManager manager;
    // Head and body templates, each scaled to its half: body -8..0, head 0..2.
    const auto both = Implant(manager, Item("B,H"), false);
    EXPECT_NEAR(both[0], -8.0, 1e-4);
    EXPECT_NEAR(both[1], 2.0, 1e-4);
    EXPECT_NEAR(both[2], 4.0, 1e-3);
    // A head template alone is the implant's own mesh, scaled to the head (the diameter and head length).
    const auto head = Implant(manager, Item("H"), false);
    EXPECT_NEAR(head[1] - head[0], 2.0, 1e-3);
    EXPECT_NEAR(head[2], 4.0, 1e-3);
    // Taken as given, it is the head template, the body built from the dimensions.
    const auto given = Implant(manager, Item("H"), true);
    EXPECT_NEAR(given[0], -8.0, 1e-4);
    EXPECT_NEAR(given[1], 2.0, 1e-4);
    // No file: the dimensions alone.
    const auto dimensions = Implant(manager, Item(""), false);
    EXPECT_NEAR(dimensions[0], -8.0, 1e-4);
    EXPECT_NEAR(dimensions[1], 2.0, 1e-4);

    // A selector of four false: the implant only.
    const ImplantLibrary::ImplantPartSelector none{false, false, false, false};
    ImplantPartMeshes meshes;
    EXPECT_TRUE(manager.BuildImplantObject(Item(""), meshes, false, &none));
    EXPECT_NE(meshes.parts[ImplantPartMeshes::Implant], nullptr);
    EXPECT_EQ(meshes.parts[ImplantPartMeshes::Axis], nullptr);
    EXPECT_EQ(meshes.parts[ImplantPartMeshes::RestorativeSpacePart], nullptr);
    // Nothing to build from.
    ImplantCatalogItem empty;
    ImplantPartMeshes nothing;
    EXPECT_FALSE(manager.BuildImplantObject(empty, nothing, false, nullptr));
}

TEST_F(ManagerMeshes, TheMeshTextsAreTheImplantsPartsAndTheTemplatesSortIntoHeadAndBody) {
    CImplantManager manager;
    CImplantManager::PartTexts texts;
    ASSERT_TRUE(manager.GetImplantMeshText(Item("H,B"), texts));
    for (const int part :
         {ImplantPartMeshes::Implant, ImplantPartMeshes::Axis, ImplantPartMeshes::RestorativeSpacePart}) {
        Mesh mesh;
        EXPECT_TRUE(ImplantLibrary::TextToScaledMesh(texts[part], mesh)) << "part " << part;
    }
    EXPECT_TRUE(texts[ImplantPartMeshes::AbutmentPart].empty());
    EXPECT_TRUE(texts[ImplantPartMeshes::SleevePart].empty());

    std::string head;
    std::string body;
    EXPECT_TRUE(manager.FindTemplateFiles(head, body, "B", "H", ""));
    EXPECT_EQ(head, "H");
    EXPECT_EQ(body, "B");
    EXPECT_EQ(manager.GetModelFileName("B", "H", ""), "B,H");
}

} // namespace
} // namespace ImplantManagerTest
