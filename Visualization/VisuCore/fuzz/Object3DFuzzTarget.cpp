// The fuzz entry of the object3D documents, which the implant library keeps its shapes in: the document
// is read as the implant library reads it (surface text, matrix, data type), and the surface text is
// parsed by the in-memory poly-data reader.
#include "VisuCore/Xml/XMLObject3D.h"
#include "VisuCore/Xml/vtkXmlObject3DReader.h"

#include <vtkObject.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vtkObject::GlobalWarningDisplayOff();
    const std::string text(reinterpret_cast<const char*>(data), size);
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    XMLObject3D::ReadMatrix(text, matrix);
    XMLObject3D::GetDataTypeOfText(text);
    std::string surface = text;
    XMLObject3D::GetData3D(text, surface);
    auto reader = vtkSmartPointer<vtkXmlObject3DReader>::New();
    reader->ReadFromString(surface);
    reader->Update();
    vtkSmartPointer<vtkPolyData> output = reader->GetOutput();
    if (output != nullptr)
        output->GetNumberOfCells();
    return 0;
}
