/*
 * Passes construction on to View and answers no image list by default.
 */
#include "Visualization/Layouts/View2D.h"

View2D::View2D(const VisuViewInfo& info, VisuLayout* layout) : View(info, layout) {}

View2DList* View2D::GetList() const {
    return nullptr;
}

View2D::~View2D() = default;
