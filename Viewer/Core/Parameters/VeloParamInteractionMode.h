#pragma once

#include "Core/Config/VeloParameter.h"

// What the mouse does ("InteractionMode", notification 34; parameter-set code 3): an action (0 edit,
// 1 create, 2 insert point, 3 delete point, 4 inactive) on a kind of graphic object (its type code, 0
// for none). The tool flag marks requests of the side-bar tools; the repeat flag asks for the
// repeated variant of a creation mode. A payload only.
class VeloParamInteractionMode : public VeloParameter {
public:
    // Inactive on no object: what switches every tool off.
    VeloParamInteractionMode();
    // Both flags false.
    VeloParamInteractionMode(int objectType, int action);
    // The section name of the other; its values when it is an interaction mode, else the defaults.
    explicit VeloParamInteractionMode(const VeloParameter& other);

    void SetDefaults() override;

    bool operator==(const VeloParamInteractionMode& other) const;
    bool operator!=(const VeloParamInteractionMode& other) const { return !(*this == other); }

    int m_Action = 4;
    int m_ObjectType = 0;
    bool m_FromTool = false;
    bool m_Repeat = false;
};
