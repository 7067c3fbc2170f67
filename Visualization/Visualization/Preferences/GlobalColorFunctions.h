#pragma once

#include "VisuCore/Entities/Color.h"

// The application's access to the colours of the preferences (CVisuPreferences::GetColors): its
// start-up passes the 3D background, the colour of each kind of view, and the colours of measures,
// root canals, notes and of points and other graphic items. Each setter emits the colour's signal when
// the colour changes.
namespace Visualization {

void SetBackground3DColor(const Entities::Color& color);
// PipelineType rows 5 (PL_X) to 20 (PL_SEG_RIGHT); other rows change nothing.
void SetColorByPipelineType(int pipelineType, const Entities::Color& color);
// The default colour of points and other graphic items (the e_None cut-tool row).
void SetDefaultItemColor(const Entities::Color& color);
Entities::Color GetDefaultItemColor();
// ObjectType rows e_Measure2D, e_RootCanal, e_Guide and e_Note; black and nothing for other rows.
void SetObjectTypeColor(int objectType, const Entities::Color& color);
Entities::Color GetObjectTypeColor(int objectType);
// CutToolType rows 1 (e_Resample) to 4 (e_Segment); black and nothing for other rows.
void SetCutToolColor(int cutToolType, const Entities::Color& color);
Entities::Color GetCutToolColor(int cutToolType);

} // namespace Visualization
