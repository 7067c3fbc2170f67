// Implant meshes as object3D texts: written with their matrix, read back with it or scaled by its
// diagonal, and refused whole when the text is not one.
#include "Database/ImplantMeshText.h"

#include <gtest/gtest.h>

#include <vtkCellArray.h>
#include <vtkPoints.h>

#include <algorithm>

namespace {

using ImplantLibrary::MeshToText;
using ImplantLibrary::TextToMesh;
using ImplantLibrary::TextToScaledMesh;
using Mesh = vtkSmartPointer<vtkPolyData>;

using ImplantLibrary::IdentityPlacement;

// A triangle away from the origin in every coordinate.
Mesh Triangle() {
    // No coordinate is zero and no two are alike, so swapped axes or a lost sign would show. The
    // values are exact in single precision, which vtkPoints uses by default, and so survive for
    // the exact comparison.
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->InsertNextPoint(1.0, 2.0, 3.0);
    points->InsertNextPoint(4.0, -5.0, 6.0);
    points->InsertNextPoint(-7.0, 8.0, 9.5);
    auto polys = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType ids[3] = {0, 1, 2};
    polys->InsertNextCell(3, ids);
    Mesh mesh = Mesh::New();
    mesh->SetPoints(points);
    mesh->SetPolys(polys);
    return mesh;
}

std::string Text(const double matrix[16]) {
    std::string text;
    EXPECT_TRUE(MeshToText(text, matrix, Triangle()));
    return text;
}

// Compares with a fresh Triangle, with x multiplied by the factor: for 2 the x values 1, 4, -7
// become 2, 8, -14. The ASSERT macros leave this function alone, so the calling test goes on after
// a failure.
void ExpectPoints(vtkPolyData* mesh, double xFactor) {
    ASSERT_NE(mesh, nullptr);
    Mesh expected = Triangle();
    ASSERT_EQ(mesh->GetNumberOfPoints(), expected->GetNumberOfPoints());
    for (vtkIdType i = 0; i < mesh->GetNumberOfPoints(); ++i) {
        double got[3];
        double want[3];
        mesh->GetPoint(i, got);
        expected->GetPoint(i, want);
        EXPECT_DOUBLE_EQ(got[0], want[0] * xFactor) << "point " << i;
        EXPECT_DOUBLE_EQ(got[1], want[1]) << "point " << i;
        EXPECT_DOUBLE_EQ(got[2], want[2]) << "point " << i;
    }
}

TEST(ImplantMeshText, WithoutAMeshNoTextIsWritten) {
    // Starts with text in the string, to show that a refused mesh empties it.
    std::string text = "left over";
    EXPECT_FALSE(MeshToText(text, IdentityPlacement, nullptr));
    EXPECT_TRUE(text.empty());
}

TEST(ImplantMeshText, TheScaledReadingTakesOnlyTheMatrixDiagonal) {
    Mesh mesh;
    ASSERT_TRUE(TextToScaledMesh(Text(IdentityPlacement), mesh));
    ExpectPoints(mesh, 1.0);

    // The matrix lies row by row, so the diagonal is at indexes 0, 5, 10 and 15, and the 2 at
    // index 0 stretches x.
    const double doubledX[16] = {2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    ASSERT_TRUE(TextToScaledMesh(Text(doubledX), mesh));
    ExpectPoints(mesh, 2.0);

    // The translation cells, and rotation cells off the diagonal, move nothing.
    const double moved[16] = {1, 0.5, 0, 30, 0, 1, 0, -40, 0, 0, 1, 50, 0, 0, 0, 1};
    // The cells set here are index 1 for rotation and 3, 7 and 11 for translation. The mesh of the
    // previous reading is passed in again and has to be replaced.
    ASSERT_TRUE(TextToScaledMesh(Text(moved), mesh));
    ExpectPoints(mesh, 1.0);
}

TEST(ImplantMeshText, TheMatrixComesBackWithTheMesh) {
    // The diagonal holds 2, 3 and 4, yet the points are expected unscaled: TextToMesh hands the
    // matrix to the caller and leaves applying it to them.
    const double matrix[16] = {2, 0, 0, 1.5, 0, 3, 0, -2, 0, 0, 4, 7, 0, 0, 0, 1};
    double read[16] = {};
    Mesh mesh;
    ASSERT_TRUE(TextToMesh(Text(matrix), read, mesh));
    ExpectPoints(mesh, 1.0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_DOUBLE_EQ(read[i], matrix[i]) << "cell " << i;
    }
}

TEST(ImplantMeshText, AMatrixOfTwelveCellsFillsTwelveValues) {
    const double matrix[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::string text = Text(matrix);
    // The last four cells removed.
    for (int i = 0; i < 4; ++i) {
        // Searching from the end removes the last cell each time; the 2 takes in the closing "/>".
        const std::size_t last = text.rfind("<cell");
        ASSERT_NE(last, std::string::npos);
        text.erase(last, text.find("/>", last) + 2 - last);
    }
    std::size_t cells = 0;
    for (std::size_t at = text.find("<cell"); at != std::string::npos; at = text.find("<cell", at + 1)) {
        ++cells;
    }
    // Sixteen less four: this guards the setup, so that the test cannot pass on a text that was
    // cut differently.
    ASSERT_EQ(cells, 12u);
    double read[16];
    // The matrix holds no -1, so a value that was written can be told from one left alone.
    std::fill(std::begin(read), std::end(read), -1.0);
    Mesh mesh;
    ASSERT_TRUE(TextToMesh(text, read, mesh));
    for (int i = 0; i < 12; ++i) {
        EXPECT_DOUBLE_EQ(read[i], matrix[i]) << "cell " << i;
    }
    for (int i = 12; i < 16; ++i) {
        EXPECT_DOUBLE_EQ(read[i], -1.0) << "cell " << i << " stays as the caller gave it";
    }
}

TEST(ImplantMeshText, ATextThatIsNoMeshGivesNoMesh) {
    const std::string good = Text(IdentityPlacement);
    std::string damagedSurface = good;
    // The 8 is the length of "<VTKFile". The frame around the surface keeps its form, so this case
    // gets further than the others before it is refused.
    damagedSurface.replace(damagedSurface.find("<VTKFile"), 8, "<NoVTK");
    const struct {
        const char* name;
        std::string text;
        // False means just that the matrix is not checked, not that it must have changed.
        bool matrixUntouched;
    } cases[] = {
        {"empty", "", true},
        {"not XML", "object3D <matrix", true},
        {"no data3D", "<?xml version=\"1.0\" ?><object3D><matrix><cell v=\"5\"/></matrix></object3D>", true},
        {"a surface the reader refuses", damagedSurface, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double matrix[16];
        std::fill(std::begin(matrix), std::end(matrix), 9.0);
        // Starts with a mesh in the pointer, so the null afterwards shows that a failed reading
        // clears it. The second reading below gets a new one for the same reason.
        Mesh mesh = Triangle();
        EXPECT_FALSE(TextToMesh(c.text, matrix, mesh));
        EXPECT_EQ(mesh, nullptr);
        if (c.matrixUntouched) {
            EXPECT_DOUBLE_EQ(matrix[0], 9.0);
        }
        mesh = Triangle();
        EXPECT_FALSE(TextToScaledMesh(c.text, mesh));
        EXPECT_EQ(mesh, nullptr);
    }
}

} // namespace
