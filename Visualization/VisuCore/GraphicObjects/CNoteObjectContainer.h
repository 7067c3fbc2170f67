#pragma once

#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"

#include <string>

// The description of a note: the layout it was placed in (LayoutType row), its shape offset, its label
// and its text.
class CNoteObjectContainer : public CGraphicObjectContainer {
public:
    CNoteObjectContainer() = default;
    CNoteObjectContainer(const CNoteObjectContainer&) = default;
    CNoteObjectContainer& operator=(const CNoteObjectContainer&) = default;
    ~CNoteObjectContainer() override;

    int layout = 0;
    int offset = 0;
    std::string label;
    std::string caption;
};

// Same fields, the colours within the library's tolerance. The review images tell a changed annotation
// by it.
bool IsEqual(const CNoteObjectContainer& a, const CNoteObjectContainer& b);
