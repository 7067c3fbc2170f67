/*
 * Builds the meshes of an implant and its accompanying parts from a catalogue item and writes them
 * as texts. The free functions at the end choose the source, fill a CImplant3dObject and call
 * writePartTexts, which has buildParts make the meshes. The implant comes first, because the other
 * parts are derived from its mesh and are not built without it. Setters have to be called before
 * building. Building fills missing dimensions into the object's own item, so they stay filled for
 * later calls, while the caller's item is not changed.
 */
#include "Catalogue/CImplant3dObject.h"

#include <algorithm>

#include <vtkAppendPolyData.h>
#include <vtkFloatArray.h>
#include <vtkPointData.h>
#include <vtkTransform.h>

#include "Catalogue/ImplantModelFiles.h"
#include "Catalogue/ImplantPartShapes.h"
#include "Database/ImplantMeshText.h"

namespace ImplantLibrary {

namespace {

using Mesh = vtkSmartPointer<vtkPolyData>;

// The head's points carry 0.1, the body's 0.0, so that a drawing can tell them apart.
constexpr float BodyValue = 0.0f;
constexpr float HeadValue = 0.1f;

Mesh Shifted(vtkPolyData* mesh, double dz) {
    auto transform = vtkSmartPointer<vtkTransform>::New();
    transform->Translate(0.0, 0.0, dz);
    return PartShapes::Transformed(mesh, transform);
}

// Sets one value for every point as the mesh's scalars. Head and body both need them, because
// vtkAppendPolyData passes on only the point data that all its inputs have.
void MarkPoints(vtkPolyData* mesh, float value) {
    auto values = vtkSmartPointer<vtkFloatArray>::New();
    values->SetNumberOfComponents(1);
    values->SetNumberOfTuples(mesh->GetNumberOfPoints());
    values->Fill(value);
    mesh->GetPointData()->SetScalars(values);
}

double Height(vtkPolyData* mesh) {
    double bounds[6];
    mesh->GetBounds(bounds);
    // VTK orders bounds as x, y and z pairs of minimum and maximum, so the last two give the
    // extent along the implant's axis.
    return bounds[5] - bounds[4];
}

// The factor that brings an extent to the wanted size; 1 when either is not above 0 (a size not given
// keeps the mesh's own rather than flattening it).
double Factor(double wanted, double extent) {
    // A wanted 4.0 over an extent of 2.0 gives 2.0. The test on the extent also keeps a flat mesh
    // from causing a division by zero.
    return wanted > 0.0 && extent > 0.0 ? wanted / extent : 1.0;
}

} // namespace

CImplant3dObject::CImplant3dObject() = default;

CImplant3dObject::~CImplant3dObject() = default;

void CImplant3dObject::setItem(const ImplantCatalogItem& item) {
    m_Item = item;
}

// Only MeshFromText reads this flag; an implant built from dimensions has its size from them
// already.
void CImplant3dObject::setScaleToCatalogue(bool scale) {
    m_ScaleToCatalogue = scale;
}

// A text that is not empty takes precedence in buildParts over the templates and the dimensions.
void CImplant3dObject::setMeshText(const std::string& text) {
    m_MeshText = text;
}

void CImplant3dObject::setHeadTemplate(const std::string& text) {
    m_HeadTemplate = text;
}

void CImplant3dObject::setBodyTemplate(const std::string& text) {
    m_BodyTemplate = text;
}

Mesh CImplant3dObject::MeshFromText() const {
    Mesh mesh;
    // Text that does not read as a mesh, or has a point that is not finite, gives an empty handle,
    // which buildParts takes as no implant.
    if (!TextToScaledMesh(m_MeshText, mesh) || !PartShapes::HasFinitePoints(mesh)) {
        return Mesh();
    }
    if (!m_ScaleToCatalogue) {
        return mesh;
    }
    const auto& d = m_Item.m_Description;
    double diameter = 0.0;
    double height = 0.0;
    // The head's measures are used when both are given, otherwise the body's. Upper diameter 4.1,
    // head diameter 4.5 and head length 2 scale the mesh to 4.5 across and 2 high. With neither
    // set, both targets stay 0 and the mesh keeps its size.
    if (d.m_UpperDiameter > 0.0) {
        if (d.m_HeadDiameter > 0.0 && d.m_HeadLength > 0.0) {
            diameter = std::max(d.m_UpperDiameter, d.m_HeadDiameter);
            height = d.m_HeadLength;
        } else if (d.m_LowerDiameter > 0.0) {
            diameter = std::max(d.m_LowerDiameter, d.m_UpperDiameter);
            // The catalogue length goes before the plain length. With neither above 0 the height
            // is left alone while the diameter is still scaled.
            height = d.m_CatalogueLength > 0.0 ? d.m_CatalogueLength : d.m_Length > 0.0 ? d.m_Length : 0.0;
        }
    }
    double bounds[6];
    mesh->GetBounds(bounds);
    auto scale = vtkSmartPointer<vtkTransform>::New();
    // x and y are scaled separately, each to the full diameter, so a cross-section of uneven
    // extents comes out even. Scaling is about the origin, so a mesh lying off it moves as well.
    scale->Scale(Factor(diameter, bounds[1] - bounds[0]), Factor(diameter, bounds[3] - bounds[2]),
                 Factor(height, bounds[5] - bounds[4]));
    return PartShapes::Transformed(mesh, scale);
}

Mesh CImplant3dObject::MeshFromDimensions() const {
    const auto& d = m_Item.m_Description;
    // Head and body are both given the upper diameter, the width at which they meet.
    Mesh head = PartShapes::TaperedShape(m_HeadTemplate, d.m_UpperDiameter, d.m_HeadDiameter, d.m_HeadLength);
    Mesh body =
        PartShapes::TaperedShape(m_BodyTemplate, d.m_LowerDiameter, d.m_UpperDiameter, d.m_CatalogueLength);
    // A part on its own is returned as it came, with neither marks nor shift; with both missing
    // the result is empty.
    if (head == nullptr || body == nullptr) {
        return head != nullptr ? head : body;
    }
    MarkPoints(body, BodyValue);
    MarkPoints(head, HeadValue);
    const double bodyHeight = Height(body);
    // Works for parts centred on z = 0. With a body of 8 and a head of 2, the head moves up by 5
    // to span 4 to 6, on top of the body's -4 to 4. The last shift, by -4, puts the joint at z =
    // 0.
    head = Shifted(head, (Height(head) + bodyHeight) / 2.0);
    auto append = vtkSmartPointer<vtkAppendPolyData>::New();
    append->AddInputData(head);
    append->AddInputData(body);
    append->Update();
    return Shifted(append->GetOutput(), -bodyHeight / 2.0);
}

void CImplant3dObject::buildParts(ImplantPartMeshes& meshes, const ImplantPartSelector* selector) {
    auto& d = m_Item.m_Description;
    // Only a negative value counts as not given; 0 stays 0. A length of 10 with both parts missing
    // gives a head of 2 and a body of 8, and each is filled in without regard to the other.
    if (d.m_Length > 0.0) {
        if (d.m_HeadLength < 0.0) {
            d.m_HeadLength = 0.2 * d.m_Length;
        }
        if (d.m_CatalogueLength < 0.0) {
            d.m_CatalogueLength = 0.8 * d.m_Length;
        }
    }
    // Without a head diameter of its own, the head keeps the body's upper diameter over its whole
    // length.
    if (d.m_UpperDiameter > 0.0 && d.m_HeadDiameter < 0.0) {
        d.m_HeadDiameter = d.m_UpperDiameter;
    }
    auto& parts = meshes.parts;
    // An implant already in the meshes is kept. writePartTexts relies on this to pass in the one
    // it read from text.
    if (parts[ImplantPartMeshes::Implant] == nullptr) {
        parts[ImplantPartMeshes::Implant] = !m_MeshText.empty() ? MeshFromText() : MeshFromDimensions();
    }
    vtkPolyData* implant = parts[ImplantPartMeshes::Implant];
    // The remaining parts all take the implant as input, so the method ends here and leaves the
    // other entries as they were.
    if (implant == nullptr) {
        return;
    }
    const ImplantPartSelector all;
    const ImplantPartSelector& wanted = selector != nullptr ? *selector : all;
    if (wanted.axis) {
        parts[ImplantPartMeshes::Axis] = PartShapes::AxisLine(implant);
    }
    // With the flag set no abutment mesh is made, yet the restorative space below still gets the
    // abutment data.
    if (wanted.abutment && !d.m_AbutmentFlag) {
        parts[ImplantPartMeshes::AbutmentPart] = PartShapes::Abutment(m_Item.m_Abutment, implant);
    }
    if (wanted.sleeve) {
        parts[ImplantPartMeshes::SleevePart] = PartShapes::Sleeve(m_Item.m_Sleeve, implant);
    }
    if (wanted.restorativeSpace) {
        // Looks at the abutment entry, so this step has to follow the abutment's. With neither
        // mesh nor flag, a null pointer is passed in place of the data.
        const bool abutmentData = parts[ImplantPartMeshes::AbutmentPart] != nullptr || d.m_AbutmentFlag;
        parts[ImplantPartMeshes::RestorativeSpacePart] = PartShapes::RestorativeSpace(
            d.m_AbutmentFlag, abutmentData ? &m_Item.m_Abutment : nullptr, implant);
    }
}

bool CImplant3dObject::writePartTexts(ImplantPartTexts& texts) {
    ImplantPartMeshes meshes;
    bool implantFromText = false;
    if (!texts[ImplantPartMeshes::Implant].empty()) {
        Mesh implant;
        // When the text does not read as a usable mesh, the implant is built like any other part,
        // and the loop below replaces the text.
        implantFromText = TextToScaledMesh(texts[ImplantPartMeshes::Implant], implant) &&
                          PartShapes::HasFinitePoints(implant);
        if (implantFromText) {
            meshes.parts[ImplantPartMeshes::Implant] = implant;
        }
    }
    buildParts(meshes);
    // Without the implant nothing is drawn: no success to report.
    if (meshes.parts[ImplantPartMeshes::Implant] == nullptr) {
        return false;
    }
    bool written = true;
    for (int part = 0; part < ImplantPartMeshes::Count; ++part) {
        if (meshes.parts[part] == nullptr || (part == ImplantPartMeshes::Implant && implantFromText)) {
            continue;
        }
        // MeshToText stands before the `&&`, so it runs for the later parts even after one has
        // failed, and a single failure still makes the result false.
        written = MeshToText(texts[part], IdentityPlacement, meshes.parts[part]) && written;
    }
    return written;
}

bool buildImplantPartTexts(const ImplantCatalogItem& item, ImplantPartTexts& texts) {
    const ImplantModelFiles files(item.m_Description.m_ModelCode);
    const auto& d = item.m_Description;
    if (files.hasOwnFile()) {
        std::string unused;
        // The file's text goes straight into the implant's entry, where writePartTexts finds it
        // and takes the mesh unscaled. If it cannot be read as a mesh, the item's dimensions serve
        // instead.
        files.readModel(texts[ImplantPartMeshes::Implant], unused);
        CImplant3dObject object;
        object.setItem(item);
        return object.writePartTexts(texts);
    }
    if (files.hasTemplates()) {
        std::string head;
        std::string body;
        files.readModel(head, body);
        return buildImplantFromTemplates(head, body, item, texts);
    }
    if (d.m_Length != 0.0 && d.m_LowerDiameter != 0.0 && d.m_UpperDiameter != 0.0) {
        CImplant3dObject object;
        object.setItem(item);
        object.setScaleToCatalogue(true);
        return object.writePartTexts(texts);
    }
    return false;
}

bool buildImplantFromTemplates(const std::string& headTemplate, const std::string& bodyTemplate,
                               const ImplantCatalogItem& item, ImplantPartTexts& texts) {
    const auto& d = item.m_Description;
    // Turned away before anything is written, so the texts stay as they were.
    if (d.m_Length == 0.0 || d.m_LowerDiameter == 0.0 || d.m_UpperDiameter == 0.0) {
        return false;
    }
    CImplant3dObject object;
    object.setItem(item);
    object.setScaleToCatalogue(true);
    // The templates only come into play if the implant's entry in `texts` is empty or unreadable;
    // a readable mesh there is used in their place.
    object.setHeadTemplate(headTemplate);
    object.setBodyTemplate(bodyTemplate);
    return object.writePartTexts(texts);
}

} // namespace ImplantLibrary
