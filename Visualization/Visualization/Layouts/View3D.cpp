#include "Visualization/Layouts/View3D.h"

View3D::View3D(const VisuViewInfo& info, VisuLayout* layout) : View(info, layout) {}

View3D::~View3D() = default;
