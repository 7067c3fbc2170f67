/*
 * Checks mesh nodes, processing elements and the mesh tree in memory, without any file. The matrix
 * tests fix the row and column order of the 4 by 4 matrix and what indices outside it do. The copy
 * tests fix what is shared: a copied node has its own matrix but the same payload and processing
 * objects, and a copied tree has its own positions but the same nodes.
 */
#include "Mesh/MeshNode.h"

#include <gtest/gtest.h>

using namespace Orvane::ObjectsIO;

namespace {

TEST(MeshNode, StartsAsTheIdentityAndIgnoresIndicesOutsideTheMatrix) {
    MeshNode node(9);
    for (std::uint16_t row = 0; row < 4; ++row) {
        for (std::uint16_t column = 0; column < 4; ++column) {
            EXPECT_EQ(node.GetMatrixElement(row, column), row == column ? 1.0 : 0.0);
        }
    }
    // With an unchecked index of row * 4 + column, (0, 4) would land on element 4, which is (1,
    // 0), and (4, 0) on element 16, past the end. The reads below show that nothing changed.
    node.SetMatrixElement(0, 4, 7.0);
    node.SetMatrixElement(4, 0, 7.0);
    EXPECT_EQ(node.GetMatrixElement(4, 0), 0.0);
    EXPECT_EQ(node.GetMatrixElement(0, 3), 0.0);
    EXPECT_EQ(node.GetMatrixElement(1, 0), 0.0);
    EXPECT_TRUE(node.GetProcessing().empty());
    EXPECT_FALSE(node.GetBuffer());
}

TEST(MeshNode, TransposedFormsExchangeRowsAndColumns) {
    double values[16];
    for (int i = 0; i < 16; ++i) {
        values[i] = i;
    }
    MeshNode node;
    node.SetMatrix(values);
    // Row-major order: row 1, column 2 is value 1 * 4 + 2 = 6.
    EXPECT_EQ(node.GetMatrixElement(1, 2), 6.0);
    double transposed[16];
    node.GetMatrixTransposed(transposed);
    EXPECT_EQ(transposed[2 * 4 + 1], 6.0);
    node.SetMatrixTransposed(values);
    // The same array is now taken column by column, so (1, 2) comes from index 2 * 4 + 1 = 9.
    EXPECT_EQ(node.GetMatrixElement(1, 2), 9.0);
    node.SetIdentity();
    EXPECT_EQ(node.GetMatrixElement(3, 3), 1.0);
}

TEST(MeshNode, ACopyOwnsItsMatrixButSharesPayloadAndProcessing) {
    MeshNode first(19);
    first.SetBuffer(std::make_shared<MeshBuffer>("abc", 3, MeshBufferStlFile));
    first.SetProcessing({std::make_shared<ProcessingElement>()});
    MeshNode copy(first);
    copy.SetMatrixElement(0, 3, 12.5);
    EXPECT_EQ(first.GetMatrixElement(0, 3), 0.0);
    copy.GetBuffer()->SetData(std::string("changed"));
    EXPECT_EQ(std::string(first.GetBuffer()->GetData(), first.GetBuffer()->GetSize()), "changed");
    copy.GetProcessing()[0]->SetVersion("2.0");
    EXPECT_EQ(first.GetProcessing()[0]->GetVersion(), "2.0");
    EXPECT_EQ(copy.GetPart(), 19);
}

TEST(ProcessingElement, StartsWithAnEmptyBufferOfItsOwnAndVersionOnePointZero) {
    const ProcessingElement a;
    const ProcessingElement b;
    ASSERT_TRUE(a.GetBuffer());
    // Compares the pointers. MeshTest::Processing fills this buffer without a null check, so it
    // must exist from construction on.
    EXPECT_NE(a.GetBuffer(), b.GetBuffer());
    EXPECT_EQ(a.GetBuffer()->GetSize(), 0u);
    EXPECT_EQ(a.GetBuffer()->GetType(), MeshBufferUnknown);
    EXPECT_EQ(a.GetPart(), 0);
    EXPECT_EQ(a.GetVersion(), "1.0");
}

TEST(MeshTreeShape, PrefixOrderVisitsEachPositionBeforeItsChildrenAndCopiesArePositionsOfTheirOwn) {
    MeshTree tree;
    EXPECT_TRUE(tree.Empty());
    EXPECT_TRUE(tree.PrefixOrder().empty());
    auto node = [](MeshPartType part) { return std::make_shared<MeshNode>(part); };
    auto* root = tree.InsertRoot(node(1));
    auto* a = tree.AppendChild(root, node(2));
    // Part 3 hangs below part 2, so a walk in prefix order gives 1, 2, 3, 4, where a walk level by
    // level would give 1, 2, 4, 3.
    tree.AppendChild(a, node(3));
    tree.AppendChild(root, node(4));
    std::vector<MeshPartType> parts;
    for (const auto* position : tree.PrefixOrder()) {
        parts.push_back(position->Value()->GetPart());
    }
    EXPECT_EQ(parts, (std::vector<MeshPartType>{1, 2, 3, 4}));
    EXPECT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(a->Parent(), root);

    MeshTree copy(tree);
    copy.AppendChild(copy.Root(), node(5));
    EXPECT_EQ(tree.Size(), 4u);
    EXPECT_EQ(copy.Size(), 5u);
    EXPECT_EQ(copy.Root()->Value(), tree.Root()->Value());
}

} // namespace
