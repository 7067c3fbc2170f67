/*
 * Reads a poly-data surface from text in memory and refuses one whose announced sizes its data
 * does not bear out. ReadFromString only stores the text; the parsing and the checks run when the
 * pipeline updates. ReadPiece checks the announced counts, then the declared data, then the cell
 * offsets, before the toolkit reads the piece. RequestData checks the finished surface once more,
 * and a refusal there leaves an empty output.
 */
#include "VisuCore/vtkXmlObject3DReader.h"

#include "VisuCore/PolyDataChecks.h"

#include <vtkObjectFactory.h>
#include <vtkType.h>
#include <vtkPolyData.h>
#include <vtkXMLDataParser.h>

#include <cstring>
#include <vtkXMLDataElement.h>

vtkObjectFactoryNewMacro(vtkXmlObject3DReader);

vtkXmlObject3DReader::vtkXmlObject3DReader() = default;

vtkXmlObject3DReader::~vtkXmlObject3DReader() = default;

void vtkXmlObject3DReader::PrintSelf(ostream& os, vtkIndent indent) {
    Superclass::PrintSelf(os, indent);
    os << indent << "Input text: " << InputString.size() << " bytes\n";
}

// True says only that the text was taken; a malformed surface shows up at the next update.
// Modified makes that update read again even when the same text is given twice.
bool vtkXmlObject3DReader::ReadFromString(const std::string& text) {
    SetReadFromInputString(1);
    SetInputString(text);
    Modified();
    return true;
}

int vtkXmlObject3DReader::ReadPiece(vtkXMLDataElement* piece) {
    // The toolkit sizes its arrays from these counts before it reads any data.
    for (const char* name :
         {"NumberOfPoints", "NumberOfVerts", "NumberOfLines", "NumberOfStrips", "NumberOfPolys"}) {
        long long count = 0;
        // An attribute that is absent passes here; a present one such as -1 ends the piece before
        // anything is allocated for it.
        if (piece->GetScalarAttribute(name, count) && (count < 0 || count > MaximumPieceCount)) {
            vtkErrorMacro("The piece announces " << count << " for " << name << ": refused.");
            return 0;
        }
    }
    std::string problem;
    Visualization::PolyDataChecks::HeldValues held;
    // The order matters: HoldsDeclaredData fills the held counts that ConnectivityIsHeld compares
    // with. Both look into the input string, so they run only when the reader reads from it.
    if (ReadFromInputString &&
        (!Visualization::PolyDataChecks::HoldsDeclaredData(InputString, XMLParser->GetRootElement(), piece,
                                                            XMLParser->GetAppendedDataPosition(), problem, &held) ||
         !ConnectivityIsHeld(piece, held, problem))) {
        vtkErrorMacro("The surface is refused: " << problem << ".");
        return 0;
    }
    return Superclass::ReadPiece(piece);
}

// Reads a single entry, number cells - 1, so the caller must pass at least one cell. Two triangles
// have the offsets 3 and 6: with cells = 2 the read starts at entry 1 and gives 6.
bool vtkXmlObject3DReader::ReadLastOffset(vtkXMLDataElement* offsets, long long cells, long long& last) {
    const char* type = offsets->GetAttribute("type");
    int wordType = 0;
    if (type != nullptr && std::strcmp(type, "Int32") == 0)
        wordType = VTK_INT;
    else if (type != nullptr && std::strcmp(type, "Int64") == 0)
        wordType = VTK_LONG_LONG;
    else
        return true;
    // The toolkit's files end each cell's offsets list at the cell's end: the last entry is the total.
    long long value = 0;
    int value32 = 0;
    // The parser writes a word of the declared width, so each type needs a variable of its own
    // size.
    void* word = wordType == VTK_INT ? static_cast<void*>(&value32) : static_cast<void*>(&value);
    size_t read = 0;
    // An offset attribute places the array in the appended data section; without it the values
    // stand inside the element.
    if (offsets->GetAttribute("offset") != nullptr) {
        long long offset = 0;
        offsets->GetScalarAttribute("offset", offset);
        read = XMLParser->ReadAppendedData(offset, word, vtkTypeUInt64(cells - 1), 1, wordType);
    } else {
        const char* format = offsets->GetAttribute("format");
        const int ascii = format == nullptr || std::strcmp(format, "binary") != 0;
        read = XMLParser->ReadInlineData(offsets, ascii, word, vtkTypeUInt64(cells - 1), 1, wordType);
    }
    // On failure the caller's total is left as it was.
    if (read != 1)
        return false;
    last = wordType == VTK_INT ? value32 : value;
    return true;
}

// Compares the total from each list's offsets with the number of point ids its connectivity array
// holds: a total of 6 over 5 held ids is refused, since the last cell would read past the end. The
// first list that fails sets the problem text and ends the check.
bool vtkXmlObject3DReader::ConnectivityIsHeld(vtkXMLDataElement* piece,
                                              const Visualization::PolyDataChecks::HeldValues& held,
                                              std::string& problem) {
    static const struct {
        const char* list;
        const char* count;
    } kinds[] = {{"Verts", "NumberOfVerts"}, {"Lines", "NumberOfLines"}, {"Strips", "NumberOfStrips"},
                 {"Polys", "NumberOfPolys"}};
    for (const auto& kind : kinds) {
        long long cells = 0;
        vtkXMLDataElement* list = piece->FindNestedElementWithName(kind.list);
        // Lists without cells have no last offset to read.
        if (!piece->GetScalarAttribute(kind.count, cells) || cells <= 0 || list == nullptr)
            continue;
        vtkXMLDataElement* offsets = list->FindNestedElementWithNameAndAttribute("DataArray", "Name", "offsets");
        vtkXMLDataElement* connectivity =
            list->FindNestedElementWithNameAndAttribute("DataArray", "Name", "connectivity");
        if (offsets == nullptr || connectivity == nullptr)
            continue;
        long long last = 0;
        if (!ReadLastOffset(offsets, cells, last)) {
            problem = "a cell list's offsets cannot be read";
            return false;
        }
        const auto found = held.find(connectivity);
        // The sign is tested first, so the unsigned cast sees no negative total.
        if (last < 0 || (found != held.end() && static_cast<unsigned long long>(last) > found->second)) {
            problem = "a cell list's offsets reach beyond its point ids";
            return false;
        }
    }
    return true;
}

int vtkXmlObject3DReader::RequestData(vtkInformation* request, vtkInformationVector** inputs,
                                      vtkInformationVector* outputs) {
    const int result = Superclass::RequestData(request, inputs, outputs);
    vtkPolyData* surface = vtkPolyData::GetData(outputs);
    std::string problem;
    if (surface != nullptr && !Visualization::PolyDataChecks::IsConsistent(surface, problem)) {
        vtkErrorMacro("The surface is refused: " << problem << ".");
        // Empties the output, so that a caller who ignores the error finds no cells with bad point
        // ids.
        surface->Initialize();
        return 0;
    }
    return result;
}
