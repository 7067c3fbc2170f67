/*
 * Supplies the base parts of a 3D view, with a clipper setter that ignores its argument and two
 * translations between mapper numberings.
 */
#include "Visualization/Layouts/View3D.h"

View3D::View3D(const VisuViewInfo& info, VisuLayout* layout) : View(info, layout) {}

View3D::~View3D() = default;

void View3D::SetClipper(const Visualization::GraphicObjects::VolumeClipper& /*clipper*/) {}

int View3D::SelectedMapperOfKind(int kind) {
    switch (kind) {
    case 0:
        return 0;
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return 3;
    }
}

// Kind 1 becomes code 2 above, and code 2 becomes kind 1 here.
int View3D::KindOfPreferredMapper(int code) {
    switch (code) {
    case 0:
        return 0;
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return -1;
    }
}
