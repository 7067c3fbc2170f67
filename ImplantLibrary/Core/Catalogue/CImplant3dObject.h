#pragma once

#include <array>
#include <string>

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include "Catalogue/ImplantCatalogItem.h"
#include "Catalogue/ImplantPartSelector.h"

namespace ImplantLibrary {

// The five part meshes of an implant, by index: 0 implant, 1 axis, 2 abutment, 3 sleeve, 4 restorative
// space. A part that is not built is an empty handle.
struct ImplantPartMeshes {
    enum Part {
        Implant = 0,
        Axis = 1,
        AbutmentPart = 2,
        SleevePart = 3,
        RestorativeSpacePart = 4,
        Count = 5
    };
    std::array<vtkSmartPointer<vtkPolyData>, Count> parts;
};

using ImplantPartTexts = std::array<std::string, ImplantPartMeshes::Count>;

// The meshes with which the viewer shows a planned implant, from a catalogue item: the implant itself
// from its own mesh text (as read, or scaled to the catalogue's dimensions), from a head and a body
// template, or from the catalogue's dimensions alone; its axis, abutment, sleeve and restorative space
// from the item's abutment and sleeve data and the kit's restorative space length. The implant's axis
// is z; one built from dimensions has its body below z = 0 and its head above.
class CImplant3dObject {
public:
    CImplant3dObject();
    virtual ~CImplant3dObject();

    void setItem(const ImplantCatalogItem& item);
    void setScaleToCatalogue(bool scale);
    void setMeshText(const std::string& text);
    void setHeadTemplate(const std::string& text);
    void setBodyTemplate(const std::string& text);

    // The parts the selector asks for (all without one) on the implant, which is built when the
    // meshes lack it; nothing more when it cannot be built.
    void buildParts(ImplantPartMeshes& meshes, const ImplantPartSelector* selector = nullptr);
    // The parts as mesh texts: an implant text that reads as a mesh is the implant and stays as it
    // is; every other part built is written with the identity placement, the texts of parts not built
    // stay. True when the implant is there and every text written was written.
    bool writePartTexts(ImplantPartTexts& texts);

private:
    vtkSmartPointer<vtkPolyData> MeshFromText() const;
    vtkSmartPointer<vtkPolyData> MeshFromDimensions() const;

    ImplantCatalogItem m_Item;
    std::string m_MeshText;
    std::string m_HeadTemplate;
    std::string m_BodyTemplate;
    bool m_ScaleToCatalogue = false;
};

// The whole job for one item, from the model files of its template text in the default library folder:
// its own file, else its head and body templates, else its dimensions. False when the item has none of
// them or nothing could be built.
bool buildImplantPartTexts(const ImplantCatalogItem& item, ImplantPartTexts& texts);
// The implant of the two templates scaled to the item's dimensions, with its other parts.
bool buildImplantFromTemplates(const std::string& headTemplate, const std::string& bodyTemplate,
                               const ImplantCatalogItem& item, ImplantPartTexts& texts);

} // namespace ImplantLibrary
