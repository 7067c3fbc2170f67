/*
 * Tests the surface text written and read by the toolkit adapters, and the object3D document that
 * carries such a text with a matrix. The PolyDataText tests make a small surface, write it, alter
 * the text and expect the reader either to return the surface or to refuse it with a reason and an
 * empty output. The Object3D tests check layout, number format, lenient reading and files.
 * Surface, SurfaceText, ReadSurface and ReadingError are the shared steps; the tests keep no state
 * between them.
 */
#include "VisuCore/Diagnostics/CrashGuard.h"
#include "VisuCore/Xml/XMLObject3D.h"
#include "VisuCore/Xml/vtkXmlObject3DReader.h"
#include "VisuCore/Xml/vtkXmlObject3DWriter.h"

#include "CommaLocale.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "SurfaceOfCells.h"

#include <tinyxml.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkDoubleArray.h>
#include <vtkIntArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

const double Identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// A strip of two quads with point normals and a cell array.
vtkSmartPointer<vtkPolyData> Surface() {
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    // Points go in as pairs: index 2i at y = 0 and 2i + 1 at y = 2. The quads 0 2 3 1 and 2 4 5 3
    // therefore share the edge between points 2 and 3.
    for (int i = 0; i < 3; ++i) {
        points->InsertNextPoint(i * 1.5, 0, 0.125);
        points->InsertNextPoint(i * 1.5, 2, -0.25);
    }
    auto polys = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType first[4] = {0, 2, 3, 1};
    const vtkIdType second[4] = {2, 4, 5, 3};
    polys->InsertNextCell(4, first);
    polys->InsertNextCell(4, second);
    auto normals = vtkSmartPointer<vtkDoubleArray>::New();
    normals->SetName("Normals");
    normals->SetNumberOfComponents(3);
    // One normal for each of the six points; the reader's checks ask for a value per point.
    for (int i = 0; i < 6; ++i)
        normals->InsertNextTuple3(0, 0, 1);
    auto labels = vtkSmartPointer<vtkIntArray>::New();
    labels->SetName("Part");
    // One value per cell, and one of them negative, so that order and sign are both visible after
    // reading.
    labels->InsertNextValue(7);
    labels->InsertNextValue(-3);
    auto surface = vtkSmartPointer<vtkPolyData>::New();
    surface->SetPoints(points);
    surface->SetPolys(polys);
    surface->GetPointData()->SetNormals(normals);
    surface->GetCellData()->AddArray(labels);
    return surface;
}

std::string SurfaceText(vtkPolyData* surface) {
    auto writer = vtkSmartPointer<vtkXmlObject3DWriter>::New();
    writer->SetInputData(surface);
    return writer->WriteToString();
}

vtkSmartPointer<vtkPolyData> ReadSurface(const std::string& text) {
    auto reader = vtkSmartPointer<vtkXmlObject3DReader>::New();
    // True here does not mean that the surface was accepted: a refusal shows only after Update, as
    // an empty output.
    EXPECT_TRUE(reader->ReadFromString(text));
    reader->Update();
    // The smart pointer keeps the output alive after the local reader is gone.
    vtkSmartPointer<vtkPolyData> surface = reader->GetOutput();
    return surface;
}

TEST(PolyDataText, WrittenAndReadBackKeepsPointsCellsAndArrays) {
    const vtkSmartPointer<vtkPolyData> written = Surface();
    const std::string text = SurfaceText(written);
    // rfind with position 0 can match only at the start, so this is a "starts with" test.
    ASSERT_EQ(text.rfind("<?xml", 0), 0u) << text.substr(0, 40);
    EXPECT_EQ(text.find('\0'), std::string::npos);

    const vtkSmartPointer<vtkPolyData> read = ReadSurface(text);
    ASSERT_EQ(read->GetNumberOfPoints(), 6);
    ASSERT_EQ(read->GetNumberOfPolys(), 2);
    for (vtkIdType i = 0; i < 6; ++i) {
        double a[3];
        double b[3];
        written->GetPoint(i, a);
        read->GetPoint(i, b);
        EXPECT_DOUBLE_EQ(a[0], b[0]);
        EXPECT_DOUBLE_EQ(a[2], b[2]);
    }
    vtkIdType count = 0;
    const vtkIdType* ids = nullptr;
    read->GetPolys()->InitTraversal();
    read->GetPolys()->GetNextCell(count, ids);
    // The second call overwrites count and ids with the second polygon, 2 4 5 3, whose entry 1 is
    // point 4.
    read->GetPolys()->GetNextCell(count, ids);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(ids[1], 4);
    ASSERT_NE(read->GetPointData()->GetNormals(), nullptr);
    // Component 2, the z value, of the last point's normal.
    EXPECT_DOUBLE_EQ(read->GetPointData()->GetNormals()->GetComponent(5, 2), 1.0);
    vtkDataArray* part = read->GetCellData()->GetArray("Part");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetTuple1(1), -3);
}

TEST(PolyDataText, TheWriterLeavesItsStreamSettingAsItWasAndWritesToAGivenStream) {
    auto writer = vtkSmartPointer<vtkXmlObject3DWriter>::New();
    writer->SetInputData(Surface());
    std::ostringstream mine;
    // The NUL marks the stream: if WriteToString wrote to it, the comparison below would show it.
    mine.put('\0');
    writer->SetStream(&mine);
    const std::string text = writer->WriteToString();
    EXPECT_EQ(writer->GetStream(), &mine);
    EXPECT_EQ(mine.str(), std::string(1, '\0'));
    writer->Write();
    // The document starts at position 0, where the NUL was, so writing begins at the start of the
    // stream and not behind its content.
    EXPECT_EQ(mine.str().rfind("<?xml", 0), 0u);
    EXPECT_NE(mine.str().find("NumberOfPolys=\"2\""), std::string::npos);
    EXPECT_EQ(writer->GetStream(), nullptr) << "the toolkit lets go of a stream it has written";
}

TEST(PolyDataText, AWriterWithoutInputAnswersAnEmptyText) {
    // The switch is global to the toolkit, so it is turned back on straight after the one call
    // whose error output is expected.
    vtkObject::GlobalWarningDisplayOff();
    const std::string text = vtkSmartPointer<vtkXmlObject3DWriter>::New()->WriteToString();
    vtkObject::GlobalWarningDisplayOn();
    EXPECT_TRUE(text.empty());
}

TEST(PolyDataText, APieceAnnouncingAnAbsurdSizeIsRefusedBeforeAllocation) {
    std::string text = SurfaceText(Surface());
    const std::string announced = "NumberOfPoints=\"6\"";
    // Checked first, because replace throws when it is given the position of a text that was not
    // found.
    ASSERT_NE(text.find(announced), std::string::npos);
    // At three doubles a point this announces 21.6 terabytes, while the data still covers six
    // points.
    text.replace(text.find(announced), announced.size(), "NumberOfPoints=\"900000000000\"");
    vtkObject::GlobalWarningDisplayOff();
    const vtkSmartPointer<vtkPolyData> read = ReadSurface(text);
    vtkObject::GlobalWarningDisplayOn();
    EXPECT_EQ(read->GetNumberOfPoints(), 0);
}

// The error the reader reports while it reads the text; empty when it reads it.
std::string ReadingError(const std::string& text, vtkIdType& points) {
    auto reader = vtkSmartPointer<vtkXmlObject3DReader>::New();
    Visualization::CrashGuard guard("reading");
    // The guard has to watch the reader before the reading starts, or an error raised during it
    // would be missed.
    guard.Watch(reader);
    reader->ReadFromString(text);
    reader->Update();
    // Set on refusal as well, so that the callers can check that the output is empty.
    points = reader->GetOutput()->GetNumberOfPoints();
    return guard.GetToolkitError();
}

TEST(PolyDataText, ACompressionHeaderAnnouncingMoreThanItsBlocksHoldIsRefused) {
    const std::string text = SurfaceText(Surface());
    vtkIdType points = 0;
    // The unaltered text must read without error, so that the refusals below can only come from
    // the replaced header.
    EXPECT_EQ(ReadingError(text, points), "");
    EXPECT_EQ(points, 6);
    // The first array's header: one block of 32768 bytes holding 144, stored in 18 bytes.
    const std::string header = "_AQAAAACAAACQAAAAEgAAAA==";
    // The 144 bytes are 6 points of 3 doubles of 8 bytes. The assertion fails if the writer's
    // output changes, since the replacements below would then have nothing to replace.
    ASSERT_NE(text.find(header), std::string::npos);
    // The first case goes against CompressionRatio: 18 stored bytes can expand to at most 18 *
    // 16384 = 294912 bytes, far less than two gigabytes.
    const struct {
        const char* replacement;
        const char* why;
    } cases[] = {{"_AQAAAAAAAID///9/EgAAAA==", "two gigabytes from 18 bytes"},
                 {"_/////wCAAACQAAAAEgAAAA==", "more blocks than the document holds"},
                 {"_AQAAAACAAACQAAAA", "a header cut short"},
                 {"_AQAAAAAAAAAAAAAAEgAAAA==", "blocks of no size"},
                 {"_AQAAAACAAAAIAAAAEgAAAA==", "fewer bytes than the array declares"}};
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so only one header is wrong at a time.
        std::string crafted = text;
        crafted.replace(crafted.find(header), header.size(), c.replacement);
        EXPECT_NE(ReadingError(crafted, points).find("The surface is refused"), std::string::npos) << c.why;
        EXPECT_EQ(points, 0) << c.why;
    }
}

TEST(PolyDataText, TextArraysMustHoldTheValuesTheyDeclare) {
    // Uses uncompressed text, where the number of values written out can be compared directly with
    // the number declared.
    const std::string text =
        "<VTKFile type=\"PolyData\" version=\"0.1\" byte_order=\"LittleEndian\"><PolyData>"
        "<Piece NumberOfPoints=\"3\" NumberOfPolys=\"1\"><Points><DataArray type=\"Float32\" "
        "NumberOfComponents=\"3\" format=\"ascii\">0 0 0 1 0 0 0 1 0</DataArray></Points><Polys>"
        "<DataArray type=\"Int64\" Name=\"connectivity\" format=\"ascii\">0 1 2</DataArray>"
        "<DataArray type=\"Int64\" Name=\"offsets\" format=\"ascii\">3</DataArray></Polys></Piece>"
        "</PolyData></VTKFile>";
    vtkIdType points = 0;
    EXPECT_EQ(ReadingError(text, points), "");
    EXPECT_EQ(points, 3);
    std::string wide = text;
    // 22 is the length of NumberOfComponents="3". The array now declares 3 * 3000000 = 9000000
    // values and holds nine.
    wide.replace(wide.find("NumberOfComponents=\"3\""), 22, "NumberOfComponents=\"3000000\"");
    EXPECT_NE(ReadingError(wide, points).find("The surface is refused"), std::string::npos);
    std::string flat = text;
    // Two components need 6 values and nine are there, so the amount of data is sufficient; it is
    // the rule of three components for points that refuses this one.
    flat.replace(flat.find("NumberOfComponents=\"3\""), 22, "NumberOfComponents=\"2\"");
    EXPECT_NE(ReadingError(flat, points).find("three components"), std::string::npos);
    EXPECT_EQ(points, 0);
}

TEST(PolyDataText, ASurfaceWhoseCellsNameMissingPointsIsReadEmpty) {
    // The surface has points 0 to 2 and its triangle names point 7. All declared values are
    // present, so the fault is in the ids alone.
    const std::string text =
        "<VTKFile type=\"PolyData\" version=\"0.1\" byte_order=\"LittleEndian\"><PolyData>"
        "<Piece NumberOfPoints=\"3\" NumberOfPolys=\"1\"><Points><DataArray type=\"Float32\" "
        "NumberOfComponents=\"3\" format=\"ascii\">0 0 0 1 0 0 0 1 0</DataArray></Points><Polys>"
        "<DataArray type=\"Int64\" Name=\"connectivity\" format=\"ascii\">0 1 7</DataArray>"
        "<DataArray type=\"Int64\" Name=\"offsets\" format=\"ascii\">3</DataArray></Polys></Piece>"
        "</PolyData></VTKFile>";
    vtkIdType points = 0;
    EXPECT_NE(ReadingError(text, points).find("names a point the surface does not have"), std::string::npos);
    EXPECT_EQ(points, 0);
    std::string empty = text;
    empty.replace(empty.find(">0 1 7<"), 7, "><");
    // With no ids and an end offset of 0 the one declared cell is there but empty.
    empty.replace(empty.find(">3<"), 3, ">0<");
    EXPECT_NE(ReadingError(empty, points).find("a cell has no points"), std::string::npos);
    EXPECT_EQ(points, 0);
    // The toolkit would size the point ids from the offsets before reading them.
    std::string far = text;
    // As Int64 values that many ids would take 24 gigabytes, while the document holds three.
    far.replace(far.find(">3<"), 3, ">3000000000<");
    EXPECT_NE(ReadingError(far, points).find("offsets reach beyond its point ids"), std::string::npos);
}

// The toolkit takes the first element of the points for their array whatever its name, and one of
// another type than the points it made, without three components, made it lose those points (found by
// the fuzz target: the text ended in "<Points><Array type=\"Int64"). Such an element is checked as any
// array of the points is, and refused before the toolkit reads it; an element of another name that holds
// the points is read.
TEST(PolyDataText, TheFirstElementOfThePointsIsTheirArrayWhateverItsName) {
    // Builds a surface of one point and no cells, so that only the element inside Points differs
    // between the cases.
    const auto surface = [](const std::string& points) {
        return "<VTKFile type=\"PolyData\" version=\"0.1\"><PolyData><Piece NumberOfPoints=\"1\"><Points>" +
               points + "</Points></Piece></PolyData></VTKFile>";
    };
    vtkIdType points = 0;
    // The first element has neither a component count nor data. The second holds one value for the
    // one point, enough for a single component, and is still refused.
    for (const char* refused :
         {"<Array type=\"Int64\" />", "<Array type=\"Float32\" format=\"ascii\">1</Array>"}) {
        // Names the case in the message of a failed expectation.
        SCOPED_TRACE(refused);
        EXPECT_NE(ReadingError(surface(refused), points)
                      .find("The surface is refused: the points need three components"),
                  std::string::npos);
        EXPECT_EQ(points, 0);
    }
    // The same element name passes once it declares three components and holds three values.
    EXPECT_EQ(ReadingError(
                  surface("<Array type=\"Float32\" NumberOfComponents=\"3\" format=\"ascii\">1 2 3</Array>"),
                  points),
              "");
    EXPECT_EQ(points, 1);
}

// The toolkit's surface cannot map a cell of fewer points than its kind has (a polygon or a strip under
// three, a line under two): its writer then read the map that was never built and crashed. Such a cell is
// refused at the read, also behind a cell that is whole; cells of the fewest points their kind has are read.
TEST(PolyDataText, ACellOfFewerPointsThanItsKindHasIsRefusedAndTheSurfaceReadEmpty) {
    const struct {
        const char* list;
        int cells;
        const char* ids;
        // Each offset is the end of a cell in the ids: "3 5" splits "0 1 2 1 2" into 0 1 2 and 1
        // 2, so the second polygon is the short one. In the same way "2 3" leaves the second line
        // with point 2 alone.
        const char* offsets;
        const char* refusal; // empty when read
    } cases[] = {
        {"Polys", 1, "0", "1", "a polygon has fewer than three points"},
        {"Polys", 1, "0 1", "2", "a polygon has fewer than three points"},
        {"Polys", 2, "0 1 2 1 2", "3 5", "a polygon has fewer than three points"},
        {"Polys", 1, "0 1 2", "3", ""},
        {"Strips", 1, "0 1", "2", "a strip has fewer than three points"},
        {"Strips", 1, "0 1 2", "3", ""},
        {"Lines", 1, "2", "1", "a line has fewer than two points"},
        {"Lines", 2, "0 1 2", "2 3", "a line has fewer than two points"},
        {"Lines", 1, "0 1", "2", ""},
        {"Verts", 1, "1", "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.ids + " / " + c.offsets);
        vtkIdType points = 0;
        const std::string error =
            ReadingError(VisuCoreTest::SurfaceOfCells(c.list, c.cells, c.ids, c.offsets), points);
        // An empty refusal marks a case of the fewest points allowed: it must read without error
        // and keep its three points.
        if (*c.refusal == '\0') {
            EXPECT_EQ(error, "");
            EXPECT_EQ(points, 3);
            continue;
        }
        EXPECT_NE(error.find("The surface is refused: " + std::string(c.refusal)), std::string::npos)
            << error;
        EXPECT_EQ(points, 0);
    }
}

TEST(Object3D, TheDocumentKeepsTheMatrixRowAfterRowAndTheSurface) {
    // Entries 3, 7 and 11 differ from each other and from 12 to 14, so a matrix stored column
    // after column would show. Entry 11 has seven digits, one more than the document keeps.
    const double matrix[16] = {2, 0, 0, 10.5, 0, 2, 0, -4, 0, 0, 2, 0.1234567, 0, 0, 0, 1};
    const std::string surface = SurfaceText(Surface());
    const std::string document = XMLObject3D::ToXmlString(matrix, XMLObject3D::VtkDataType, surface);
    ASSERT_FALSE(document.empty());
    // Only the part before the CDATA section has to be free of line feeds; the surface text inside
    // may have its own.
    EXPECT_EQ(document.substr(0, document.find("<![CDATA[")).find('\n'), std::string::npos);
    EXPECT_EQ(document.rfind(
                  "<?xml version=\"1.0\" ?><object3D><!-- matrix projection --><matrix><cell v=\"2\" />", 0),
              0u)
        << document.substr(0, 120);
    EXPECT_NE(document.find("<data type=\"vtk\" /><!-- 3D Data file --><data3D><![CDATA[<?xml"),
              std::string::npos);

    double read[16] = {};
    ASSERT_TRUE(XMLObject3D::ReadMatrix(document, read));
    EXPECT_DOUBLE_EQ(read[3], 10.5);
    EXPECT_DOUBLE_EQ(read[7], -4.0);
    // 0.1234567 was rounded to six significant digits when it was written.
    EXPECT_DOUBLE_EQ(read[11], 0.123457);
    EXPECT_DOUBLE_EQ(read[15], 1.0);
    std::string data3D;
    ASSERT_TRUE(XMLObject3D::GetData3D(document, data3D));
    // The surface has its own declaration and tags, and comes back character for character.
    EXPECT_EQ(data3D, surface);
    EXPECT_EQ(ReadSurface(data3D)->GetNumberOfPolys(), 2);
}

TEST(Object3D, ReadingIsLenientAboutNamesCellsAndSeparators) {
    // The root has another name, a comma stands as separator, one cell has no value, one has no
    // number, and there are 12 cells instead of 16.
    const std::string document =
        "<?xml version=\"1.0\"?><shape><matrix><cell v=\"0,5\"/><cell/><cell v=\"x\"/><cell v=\"3\"/>"
        "<cell v=\"4\"/><cell v=\"5\"/><cell v=\"6\"/><cell v=\"7\"/><cell v=\"8\"/><cell v=\"9\"/><cell "
        "v=\"10\"/>"
        "<cell v=\"11\"/></matrix><data type=\"VTK\"/><data3D>plain text</data3D></shape>";
    double matrix[16];
    for (int k = 0; k < 16; ++k)
        matrix[k] = -1;
    ASSERT_TRUE(XMLObject3D::ReadMatrix(document, matrix));
    EXPECT_DOUBLE_EQ(matrix[0], 0.5);
    EXPECT_DOUBLE_EQ(matrix[1], -1.0);
    EXPECT_DOUBLE_EQ(matrix[2], -1.0);
    EXPECT_DOUBLE_EQ(matrix[11], 11.0);
    // The document ends with cell 11, so entries 12 to 15 keep the caller's value.
    EXPECT_DOUBLE_EQ(matrix[12], -1.0);
    EXPECT_DOUBLE_EQ(matrix[15], -1.0);
    std::string data3D = "untouched";
    ASSERT_TRUE(XMLObject3D::GetData3D(document, data3D));
    EXPECT_EQ(data3D, "plain text");
    // "VTK" is not "vtk": the word is compared with its case.
    EXPECT_EQ(XMLObject3D::GetDataTypeOfText(document), XMLObject3D::NoDataType);

    data3D = "untouched";
    // Three failures of different kinds: an element without text, one that is never closed, and a
    // tag cut short. None may change the caller's string.
    EXPECT_FALSE(XMLObject3D::GetData3D("<object3D><data3D/></object3D>", data3D));
    EXPECT_FALSE(XMLObject3D::GetData3D("<object3D><data3D>", data3D));
    EXPECT_FALSE(XMLObject3D::ReadMatrix("<object3D", matrix));
    EXPECT_EQ(data3D, "untouched");
}

TEST(Object3D, DataTypeCodesAndWords) {
    const struct {
        int code;
        const char* word;
    } cases[] = {{XMLObject3D::NoDataType, "type=\"\""},
                 {XMLObject3D::VtkDataType, "type=\"vtk\""},
                 {XMLObject3D::ObjDataType, "type=\"obj\""}};
    for (const auto& c : cases) {
        const std::string document = XMLObject3D::ToXmlString(Identity, c.code, "v 0 0 0");
        // NoDataType is written as an empty type, which reads back as NoDataType because it
        // contains no word.
        EXPECT_NE(document.find(c.word), std::string::npos) << document;
        EXPECT_EQ(XMLObject3D::GetDataTypeOfText(document), c.code);
    }
    // 3 and -1 lie just outside the valid codes 0 to 2.
    EXPECT_TRUE(XMLObject3D::ToXmlString(Identity, 3, "x").empty());
    EXPECT_TRUE(XMLObject3D::ToXmlString(Identity, -1, "x").empty());
    // A CDATA section cannot hold its own end marker: refused rather than written broken.
    EXPECT_TRUE(XMLObject3D::ToXmlString(Identity, XMLObject3D::ObjDataType, "a]]>b").empty());
}

TEST(Object3D, WritesAPointWhateverTheLocale) {
    const double matrix[16] = {0.5, 0, 0, 1234.5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The locale has to be in place before the document is made and stays until the end of the
    // test.
    const OrvaneTest::GlobalLocale german(OrvaneTest::CommaLocale(true));
    const std::string document = XMLObject3D::ToXmlString(matrix, XMLObject3D::VtkDataType, "s");
    EXPECT_NE(document.find("v=\"0.5\""), std::string::npos);
    // A number above a thousand would also show a grouping sign, as in "1.234,5".
    EXPECT_NE(document.find("v=\"1234.5\""), std::string::npos);
}

TEST(Object3D, FilesAreWrittenInTheIndentedFormAndReadBack) {
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("implant.xml");
    const double matrix[16] = {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1};
    const std::string surface = SurfaceText(Surface());
    ASSERT_TRUE(XMLObject3D::SaveFile(path, matrix, XMLObject3D::VtkDataType, surface));
    const std::string text = OrvaneTest::ReadFile(path);
    // Unlike the text of ToXmlString, the file has line breaks and four spaces for each level.
    EXPECT_NE(text.find("\n    <matrix>\n        <cell v=\"1\" />"), std::string::npos)
        << text.substr(0, 200);
    EXPECT_EQ(XMLObject3D::GetDataType(path), XMLObject3D::VtkDataType);
    double read[16] = {};
    ASSERT_TRUE(XMLObject3D::ReadMatrixFromFile(path, read));
    // Entry 7 is row 1, column 3.
    EXPECT_DOUBLE_EQ(read[7], 6.0);
    std::string data3D;
    ASSERT_TRUE(XMLObject3D::GetData3DFromFile(path, data3D));
    // The indentation of the file does not reach into the CDATA section, so the surface still
    // reads.
    EXPECT_EQ(ReadSurface(data3D)->GetNumberOfPoints(), 6);
    EXPECT_EQ(XMLObject3D::GetDataType(folder.File("missing.xml")), XMLObject3D::NoDataType);
    // The folder does not exist, so nothing can be written there and the failure must come back as
    // false.
    EXPECT_FALSE(XMLObject3D::SaveFile(folder.File("no/such/folder.xml"), matrix, 1, surface));

    // Skipped only here, after the expectations above, so those hold also on a machine without the
    // tool.
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed: the document is not judged";
    const OrvaneTest::ToolResult lint =
        OrvaneTest::RunTool({"xmllint", "--xpath", "count(/object3D/matrix/cell)", path});
    EXPECT_TRUE(lint.Succeeded());
    // Trims the line feeds at the end. For an output of nothing else the position is npos, npos +
    // 1 is 0, and the empty text fails the comparison.
    EXPECT_EQ(lint.output.substr(0, lint.output.find_last_not_of("\n") + 1), "16");
}

TEST(Object3D, PrintsANodeCompactly) {
    TiXmlElement element("data");
    element.SetAttribute("type", "obj");
    // The inner element belongs to the outer one once linked and is deleted with it, so only the
    // outer one lives on the stack.
    element.LinkEndChild(new TiXmlElement("inner"));
    std::string text;
    EXPECT_TRUE(XMLObject3D::PrintNode(element, text));
    // No declaration appears, since an element is printed and not a document.
    EXPECT_EQ(text, "<data type=\"obj\"><inner /></data>");
}

TEST(Object3D, AnInstanceCarriesATextAndAMatrixStartingAsTheIdentity) {
    XMLObject3D object;
    double matrix[16];
    object.GetMatrix(matrix);
    // Vectors compare all sixteen values; the arrays themselves would compare as addresses.
    EXPECT_EQ(std::vector<double>(matrix, matrix + 16), std::vector<double>(Identity, Identity + 16));
    // GetMatrix gave a copy, so the change reaches the object only through SetMatrix.
    matrix[3] = 4;
    object.SetMatrix(matrix);
    object.SetText("t");
    // A second array, so that the 4 found in it must come from the object.
    double again[16];
    object.GetMatrix(again);
    EXPECT_DOUBLE_EQ(again[3], 4.0);
    EXPECT_EQ(object.GetText(), "t");
}

} // namespace
