#include "VisuCore/vtkXmlObject3DReader.h"

#include "VisuCore/PolyDataChecks.h"

#include <vtkObjectFactory.h>
#include <vtkPolyData.h>
#include <vtkXMLDataParser.h>
#include <vtkXMLDataElement.h>

vtkObjectFactoryNewMacro(vtkXmlObject3DReader);

vtkXmlObject3DReader::vtkXmlObject3DReader() = default;

vtkXmlObject3DReader::~vtkXmlObject3DReader() = default;

void vtkXmlObject3DReader::PrintSelf(ostream& os, vtkIndent indent) {
    Superclass::PrintSelf(os, indent);
    os << indent << "Input text: " << InputString.size() << " bytes\n";
}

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
        if (piece->GetScalarAttribute(name, count) && (count < 0 || count > MaximumPieceCount)) {
            vtkErrorMacro("The piece announces " << count << " for " << name << ": refused.");
            return 0;
        }
    }
    std::string problem;
    if (ReadFromInputString &&
        !Visualization::PolyDataChecks::HoldsDeclaredData(InputString, XMLParser->GetRootElement(), piece,
                                                           XMLParser->GetAppendedDataPosition(), problem)) {
        vtkErrorMacro("The surface is refused: " << problem << ".");
        return 0;
    }
    return Superclass::ReadPiece(piece);
}

int vtkXmlObject3DReader::RequestData(vtkInformation* request, vtkInformationVector** inputs,
                                      vtkInformationVector* outputs) {
    const int result = Superclass::RequestData(request, inputs, outputs);
    vtkPolyData* surface = vtkPolyData::GetData(outputs);
    std::string problem;
    if (surface != nullptr && !Visualization::PolyDataChecks::IsConsistent(surface, problem)) {
        vtkErrorMacro("The surface is refused: " << problem << ".");
        surface->Initialize();
        return 0;
    }
    return result;
}
