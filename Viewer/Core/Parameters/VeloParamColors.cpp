#include "Core/Parameters/VeloParamColors.h"

VeloParamColors::VeloParamColors() : VeloParameter(wxS("Colors")) {}

VeloParamColors::VeloParamColors(const VeloParameter& other) : VeloParameter(other) {}
