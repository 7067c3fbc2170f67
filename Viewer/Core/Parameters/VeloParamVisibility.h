#pragma once

#include "Core/Config/VeloParameter.h"

#include <map>

// Which kinds of graphic objects are shown, by object type (notification 11; parameter-set code 6).
class VeloParamVisibility : public VeloParameter {
public:
    VeloParamVisibility();
    explicit VeloParamVisibility(const std::map<int, bool>& visibilities);
    // The section name of the other; its map when it is a visibility section, else an empty map.
    explicit VeloParamVisibility(const VeloParameter& other);

    std::map<int, bool> m_Visibilities;
};
