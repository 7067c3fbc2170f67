#pragma once

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include "VisuCore/Xml/XMLObject3D.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/vtkXmlObject3DWriter.h"
#include "Visualization/Context/IDataImporter.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"

#include <gtest/gtest.h>
#include <vtkCylinderSource.h>
#include <vtkPlaneSource.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>
#include <vtkTriangleFilter.h>

#include <map>
#include <string>
#include <vector>

namespace GraphicObjectsTesting {

// An Object3D text of a closed cylinder along y (the toolkit's), or along z when asked, of that radius
// and height, made of triangles, `resolution` sides.
inline std::string CylinderObject3D(double radius = 2.0, double height = 10.0, int resolution = 16,
                                    bool alongZ = false) {
    auto cylinder = vtkSmartPointer<vtkCylinderSource>::New();
    cylinder->SetRadius(radius);
    cylinder->SetHeight(height);
    cylinder->SetResolution(resolution);
    auto turn = vtkSmartPointer<vtkTransform>::New();
    if (alongZ)
        turn->RotateX(90.0);
    auto turned = vtkSmartPointer<vtkTransformPolyDataFilter>::New();
    turned->SetTransform(turn);
    turned->SetInputConnection(cylinder->GetOutputPort());
    auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
    triangles->SetInputConnection(turned->GetOutputPort());
    triangles->Update();
    auto writer = vtkSmartPointer<vtkXmlObject3DWriter>::New();
    writer->SetInputData(triangles->GetOutput());
    const std::string surface = writer->WriteToString();
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    return XMLObject3D::ToXmlString(identity, XMLObject3D::VtkDataType, surface);
}

// An Object3D text of a flat grid of 2 x columns x rows triangles.
inline std::string GridObject3D(int columns, int rows) {
    auto grid = vtkSmartPointer<vtkPlaneSource>::New();
    grid->SetResolution(columns, rows);
    auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
    triangles->SetInputConnection(grid->GetOutputPort());
    triangles->Update();
    auto writer = vtkSmartPointer<vtkXmlObject3DWriter>::New();
    writer->SetInputData(triangles->GetOutput());
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    return XMLObject3D::ToXmlString(identity, XMLObject3D::VtkDataType, writer->WriteToString());
}

// One mesh part as the application serves it.
inline Visualization::ImportItem MeshItem(unsigned index, std::string content, std::string name = "part") {
    Visualization::ImportItem item;
    item.index = index;
    item.name = std::move(name);
    item.content = std::move(content);
    return item;
}

// The application's importer as the tests lend it: it serves the parts it is given and records what it
// was asked. Lent to the process's source while it lives.
class FakeDataImporter : public Visualization::IDataImporter {
public:
    FakeDataImporter() { Visualization::GraphicObjects::GraphicObjectsSource::Instance().SetLoadingContext(this); }
    ~FakeDataImporter() override {
        Visualization::GraphicObjects::GraphicObjectsSource::Instance().ClearLoadingContext();
    }

    bool ImportMesh(std::string reference, std::vector<Visualization::ImportItem>& items) override {
        meshesAsked.push_back(reference);
        items.clear();
        const auto found = meshes.find(reference);
        if (found == meshes.end())
            return false;
        items = found->second;
        return true;
    }
    bool ImportImplant(const Visualization::ImplantDescription& description,
                       std::vector<Visualization::ImportItem>& items, bool complete) override {
        implantsAsked.push_back(description);
        completeFlags.push_back(complete);
        items = implantParts;
        return answer;
    }

    // Implant parts 0 (the body) and 1 (the abutment) as cylinders.
    void ServeImplantParts(std::vector<unsigned> indices = {0, 1}) {
        implantParts.clear();
        for (unsigned index : indices) {
            Visualization::ImportItem item;
            item.index = index;
            item.content = CylinderObject3D(1.0 + index, 10.0);
            implantParts.push_back(item);
        }
    }

    bool answer = true;
    std::vector<Visualization::ImportItem> implantParts;
    std::map<std::string, std::vector<Visualization::ImportItem>> meshes;
    std::vector<std::string> meshesAsked;
    std::vector<Visualization::ImplantDescription> implantsAsked;
    std::vector<bool> completeFlags;
};

// Whether the element xmllint reads as well-formed; a skip message when xmllint is missing.
inline ::testing::AssertionResult PassesXmllint(const std::string& element) {
    if (!OrvaneTest::HaveTool("xmllint"))
        return ::testing::AssertionSuccess() << "xmllint is not installed";
    OrvaneTest::ScopedTempDir folder;
    if (!VisuUtils::SaveXmlText(folder.File("element.xml"), element))
        return ::testing::AssertionFailure() << "cannot save the element";
    const OrvaneTest::ToolResult result = OrvaneTest::RunTool({"xmllint", "--noout", folder.File("element.xml")});
    if (!result.Succeeded())
        return ::testing::AssertionFailure() << result.output;
    return ::testing::AssertionSuccess();
}

} // namespace GraphicObjectsTesting
