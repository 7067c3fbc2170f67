/*
 * Forwards every colour read and write to the one VisuPreferencesColor held by CVisuPreferences,
 * so no colour is stored here. Object-type and cut-tool rows pass a filter first: for a row
 * outside it a setter returns silently and a getter answers a default-constructed Color without
 * asking the preferences.
 */
#include "Visualization/Preferences/GlobalColorFunctions.h"

#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "Visualization/Preferences/CVisuPreferences.h"

namespace Visualization {
namespace {

VisuPreferencesColor& Colors() {
    return CVisuPreferences::Instance().GetColors();
}

bool IsSharedObjectType(int objectType) {
    return objectType == ObjectType::e_Measure2D || objectType == ObjectType::e_RootCanal ||
           objectType == ObjectType::e_Guide || objectType == ObjectType::e_Note;
}

// A range test, so it relies on the rows from e_Resample to e_Segment being consecutive. e_None
// lies below the range and is reached through the default item colour functions instead; e_Tmj
// lies outside it and is refused.
bool IsSharedCutToolType(int cutToolType) {
    return cutToolType >= CutToolType::e_Resample && cutToolType <= CutToolType::e_Segment;
}

} // namespace

void SetBackground3DColor(const Entities::Color& color) {
    Colors().SetColor(VisuPreferencesColor::Background3D, color);
}

void SetColorByPipelineType(int pipelineType, const Entities::Color& color) {
    Colors().SetColorByPipelineType(pipelineType, color);
}

void SetDefaultItemColor(const Entities::Color& color) {
    Colors().SetColorByCutToolType(CutToolType::e_None, color);
}

Entities::Color GetDefaultItemColor() {
    return Colors().GetColorByCutToolType(CutToolType::e_None);
}

void SetObjectTypeColor(int objectType, const Entities::Color& color) {
    if (IsSharedObjectType(objectType))
        Colors().SetColorByObjectType(objectType, color);
}

Entities::Color GetObjectTypeColor(int objectType) {
    return IsSharedObjectType(objectType) ? Colors().GetColorByObjectType(objectType) : Entities::Color();
}

void SetCutToolColor(int cutToolType, const Entities::Color& color) {
    if (IsSharedCutToolType(cutToolType))
        Colors().SetColorByCutToolType(cutToolType, color);
}

Entities::Color GetCutToolColor(int cutToolType) {
    return IsSharedCutToolType(cutToolType) ? Colors().GetColorByCutToolType(cutToolType) : Entities::Color();
}

} // namespace Visualization
