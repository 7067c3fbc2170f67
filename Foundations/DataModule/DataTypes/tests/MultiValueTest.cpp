/*
 * Splits texts at backslashes into a sparse container of indexed elements, lets the element type
 * parse each piece, and joins the elements again for writing and for display. The same container
 * is tried with doubles, integers, coded values and plain text, since the element type decides
 * what becomes of a piece it can't read. Later tests cover lookup, assignment, the walk from
 * GetFirst to GetNext and the matrix with fixed dimensions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/CollimatorShape.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/NumberDataType.h"

using namespace Orvane::DataModule;

using Doubles = MultiCodedStringDataType<NumberDataType<double>, unsigned int>;
using Integers = MultiCodedStringDataType<NumberDataType<int>, unsigned int>;

TEST(MultiValue, ReadsAndWritesPositionsWithTheirSeparators) {
    // One text with its expected result. An index can be stored without being present: the x in
    // 1\x\3 leaves a null element at 1, while the empty piece in 1\\3 leaves no element there.
    struct Case {
        const char* text;
        std::vector<unsigned> present; // indices that hold a value
        std::vector<unsigned> stored;  // indices that hold an element, null or not
        const char* written;
        const char* displayed;
    };
    // The two output forms end at different places. For 1\x the written text stops after the last
    // element with a value, while the displayed text runs to the last stored one and so keeps a
    // closing separator. The row with 2,5 shows that a decimal comma and surrounding blanks are
    // accepted.
    const Case cases[] = {
        {"1\\2\\3",
         {0, 1, 2},
         {0, 1, 2},
         "1.00000000E+000\\2.00000000E+000\\3.00000000E+000",
         "1.00000000E+000\\2.00000000E+000\\3.00000000E+000"},
        {"1\\\\3",
         {0, 2},
         {0, 2},
         "1.00000000E+000\\\\3.00000000E+000",
         "1.00000000E+000\\\\3.00000000E+000"},
        {"\\5", {1}, {1}, "\\5.00000000E+000", "\\5.00000000E+000"},
        {"5\\", {0}, {0}, "5.00000000E+000", "5.00000000E+000"},
        {"1\\x\\3",
         {0, 2},
         {0, 1, 2},
         "1.00000000E+000\\\\3.00000000E+000",
         "1.00000000E+000\\\\3.00000000E+000"},
        {"1\\x", {0}, {0, 1}, "1.00000000E+000", "1.00000000E+000\\"},
        {" 2,5 \\1", {0, 1}, {0, 1}, "2.50000000E+000\\1.00000000E+000", "2.50000000E+000\\1.00000000E+000"},
        {"", {}, {}, "", ""},
    };
    for (const Case& c : cases) {
        Doubles values;
        values.FromString(c.text);
        std::vector<unsigned> present;
        std::vector<unsigned> stored;
        for (const auto& [index, element] : values.GetValues()) {
            stored.push_back(index);
            if (!element.IsNull()) {
                present.push_back(index);
            }
        }
        EXPECT_EQ(present, c.present) << c.text;
        EXPECT_EQ(stored, c.stored) << c.text;
        EXPECT_EQ(values.ToString("\\"), c.written) << c.text;
        EXPECT_EQ(values.ToDisplayString("\\"), c.displayed) << c.text;
        // Stored null elements do not count here: the container is null as long as no element
        // holds a value.
        EXPECT_EQ(values.IsNull(), c.present.empty()) << c.text;
    }
}

TEST(MultiValue, IntegerPiecesWithoutANumberReadAsZero) {
    Integers values;
    EXPECT_EQ(values.FromString("1\\x\\3"), 3u);
    // Unlike a double, an integer element turns x into the value 0, so position 1 is written back
    // as 0 and not left empty.
    ASSERT_TRUE(values.Contains(1));
    EXPECT_FALSE(values.GetValue(1).IsNull());
    EXPECT_EQ(values.ToString("\\"), "1\\0\\3");
}

TEST(MultiValue, CodedValuesKeepTheirTexts) {
    MultiCodedStringDataType<CodedStringDataType<CollimatorShape::Enum>, unsigned int> shapes;
    shapes.FromString("RECTANGULAR\\oval");
    EXPECT_EQ(shapes.GetValue(0).GetValue(), CollimatorShape::Rectangular);
    // The lower-case text matches no code, so the value is Unknown, yet the text survives for
    // writing.
    EXPECT_EQ(shapes.GetValue(1).GetValue(), CollimatorShape::Unknown);
    EXPECT_EQ(shapes.ToString("\\"), "RECTANGULAR\\oval");
}

TEST(MultiValue, PlainTextPiecesAreKeptAsTheyAre) {
    MultiCodedStringDataType<StringDataType, unsigned int> titles;
    // The result counts the pieces of the text, not the stored elements: the empty middle piece is
    // counted although index 1 is not filled.
    EXPECT_EQ(titles.FromString("STORE_1\\\\ Pacs "), 3u);
    EXPECT_EQ(titles.GetValue(0).GetValue(), "STORE_1");
    EXPECT_FALSE(titles.Contains(1));
    EXPECT_EQ(titles.GetValue(2).GetValue(), " Pacs ");
    EXPECT_EQ(titles.ToString("\\"), "STORE_1\\\\ Pacs ");
}

TEST(MultiValue, LookupWithoutAndWithInsertion) {
    Doubles values;
    EXPECT_TRUE(values.GetValue(4).IsNull());
    EXPECT_FALSE(values.Contains(4));
    // The bare expression is there for its effect: operator[] inserts a null element at a missing
    // index, whereas GetValue above left the container as it was.
    values[4];
    EXPECT_TRUE(values.Contains(4));
    EXPECT_TRUE(values.IsNull());
}

TEST(MultiValue, AssignmentReplacesEveryElementAndTakesTheModifiedFlag) {
    Doubles source;
    source.FromString("1\\2");
    source.SetModified(true);
    Doubles target;
    // The target starts with more elements than the source, so leftovers at indices 2 and 3 would
    // show.
    target.FromString("7\\8\\9\\10");
    target = source;
    EXPECT_EQ(target.Count(), 2u);
    EXPECT_FALSE(target.Contains(3));
    EXPECT_TRUE(target.IsModified());
    target.Clear();
    EXPECT_TRUE(target.IsModified()); // Clear leaves the flag
}

TEST(MultiValue, WalksElementsInIndexOrder) {
    Integers values;
    // The preset 99 and 7 make it visible that a failing GetFirst resets both outputs, the element
    // to null and the index to 0.
    NumberDataType<int> element(99);
    unsigned index = 7;
    EXPECT_FALSE(values.GetFirst(index, element));
    EXPECT_TRUE(element.IsNull());
    EXPECT_EQ(index, 0u);

    // Filled in descending order on purpose, so the walk can't pass by following the order of
    // insertion.
    values[5].SetValue(50);
    values[2].SetValue(20);
    ASSERT_TRUE(values.GetFirst(index, element));
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(element.GetValue(), 20);
    // GetNext takes no index; it goes on from the position the container remembers since GetFirst.
    ASSERT_TRUE(values.GetNext(element));
    EXPECT_EQ(element.GetValue(), 50);
    EXPECT_FALSE(values.GetNext(element));
    values.FromString("1");
    EXPECT_FALSE(values.GetNext(element)); // a new content ends the walk
}

TEST(MultiValue, AMatrixKeepsItsShapeWhenGivenPlainValues) {
    MatrixDataType<NumberDataType<double>, 3, 3> matrix;
    Doubles plain;
    plain.FromString("1\\0\\0\\0\\1\\0\\0\\0\\1");
    // A plain list knows no rows or columns, so the assignment may bring over the nine elements
    // but must leave the 3 by 3 shape alone.
    matrix = plain;
    EXPECT_EQ(matrix.Rows(), 3);
    EXPECT_EQ(matrix.Columns(), 3);
    EXPECT_EQ(matrix.Count(), 9u);
    MatrixDataType<NumberDataType<double>, 3, 3> copy(matrix);
    EXPECT_EQ(copy.ToString("\\"), matrix.ToString("\\"));
}
