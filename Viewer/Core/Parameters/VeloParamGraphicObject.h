#pragma once

#include "Core/Config/VeloParameter.h"
#include "Core/Parameters/VeloParamImplant.h"

#include <cstdint>
#include <string>
#include <vector>

// One part of a mesh object: its identity, whether it is shown, its colour (alpha 255) and its name.
struct MeshPartItem {
    int m_PartId = 0;
    bool m_Visible = true;
    uint8_t m_Red = 0;
    uint8_t m_Green = 0;
    uint8_t m_Blue = 0;
    uint8_t m_Alpha = 255;
    wxString m_Name;
};

// The state of the active region of the virtual scalpel, as the library reports it (notification
// 75): the region's name, whether its outlines form a usable region, and four flags: 1 a step was
// made or the region renamed, 2 a contour or cut step was removed or undone, 3 the region was
// activated, 4 its name changed.
struct ClipSurfaceNotice {
    ClipSurfaceNotice() = default;
    // Flags 3 and 4 clear.
    ClipSurfaceNotice(const std::string& name, bool valid, bool flag1, bool flag2)
        : m_Name(name), m_Valid(valid), m_Flag1(flag1), m_Flag2(flag2) {}

    std::string m_Name;
    bool m_Valid = false;
    bool m_Flag1 = false;
    bool m_Flag2 = false;
    bool m_Flag3 = false;
    bool m_Flag4 = false;
};

// One graphic object of the visualization library as the notifications about it carry it
// ("GraphicObject"): identity (-1: every object of the type in a visibility request), application
// type code, owning view type, the view mode of a note, visibility with the exclusive flag of scalpel
// regions, colour, offset, radius, mesh parts, label and caption, an implant record and the scalpel's
// region notice. Only a payload: never stored, never written to XML.
class VeloParamGraphicObject : public VeloParameter {
public:
    VeloParamGraphicObject();
    VeloParamGraphicObject(int id, int type);
    // The section name of the other; its values (mesh parts and notice included) when it is a
    // graphic-object section, else the defaults.
    explicit VeloParamGraphicObject(const VeloParameter& other);
    VeloParamGraphicObject(const VeloParamGraphicObject& other) = default;
    VeloParamGraphicObject& operator=(const VeloParamGraphicObject& other) = default;

    // One line per value: "ID", "Type", "Owner Type" (the view type's key), "LayoutType" (the view
    // mode's key), "Visibility" ("True" or "False"), the four colour channels, "Offset", "Radius",
    // "Label" and "Caption".
    wxString ToString() const override;
    // Every value but the mesh parts and the region notice; the implant record's own defaults.
    void SetDefaults() override;

    // Every value but the mesh parts and the region notice.
    bool operator==(const VeloParamGraphicObject& other) const;
    bool operator!=(const VeloParamGraphicObject& other) const { return !(*this == other); }

    int m_Id = -1;
    int m_Type = 0;
    int m_OwnerType = 0;
    int m_LayoutType = 0;
    bool m_Visible = true;
    bool m_Exclusive = false;
    uint8_t m_Red = 0;
    uint8_t m_Green = 0;
    uint8_t m_Blue = 0;
    uint8_t m_Alpha = 255;
    int m_Offset = 0;
    double m_Radius = 0.0;
    std::vector<MeshPartItem> m_MeshParts;
    wxString m_Label;
    wxString m_Caption;
    VeloParamImplant m_Implant;
    ClipSurfaceNotice m_Notice;
};
