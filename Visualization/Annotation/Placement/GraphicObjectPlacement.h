#pragma once

#include "Annotation/Model/GraphicObjectClasses.h"

// Where an annotation object lands in one drawing pass. An object in "pixel" unit lies at its own
// coordinates; one in "display" unit at percentages of the box of its top display ancestor (the
// highest object reached through parent links that are all in "display" unit), or of the drawing area
// when it is that ancestor itself. Mirroring negates x for the axis orientations 1 and 3 and y for 2 and
// 3; sizes are never mirrored. Every result is multiplied by the scale of its axis; making a value an
// integer adds 0.5 and truncates toward zero. A null object or null settings give 0.
namespace Annotation {

class DrawingInfos;

float MirrorX(const DrawingInfos* settings, float x);
float MirrorY(const DrawingInfos* settings, float y);
// Both components mirrored (the oriented grid's vectors).
void MirrorVector(const float in[2], float out[2], const DrawingInfos* settings);

// A point's float coordinate or a box's integer one, mirrored; 0 for other objects.
float GetMirroredX(const GraphicObjectBase* object, const DrawingInfos* settings);
float GetMirroredY(const GraphicObjectBase* object, const DrawingInfos* settings);
// The box's size; 0 for an object without a box.
int GetBoxWidth(const GraphicObjectBase* object);
int GetBoxHeight(const GraphicObjectBase* object);

float ToViewX(const GraphicObjectBase* object, const DrawingInfos* settings);
float ToViewY(const GraphicObjectBase* object, const DrawingInfos* settings);
int ToViewXRounded(const GraphicObjectBase* object, const DrawingInfos* settings);
int ToViewYRounded(const GraphicObjectBase* object, const DrawingInfos* settings);
// The box's size on the device; 0 below a point ancestor.
int ToViewWidth(const GraphicObjectBase* object, const DrawingInfos* settings);
int ToViewHeight(const GraphicObjectBase* object, const DrawingInfos* settings);

// Adds 0.5 and truncates toward zero: -2.7 gives -2.
int RoundToView(double value);

} // namespace Annotation
