#include "Visualization/ReviewData.h"

#include "Visualization/IGraphicObjectSet.h"

ReviewData::ReviewData() : objects(IGraphicObjectSet::Create()) {
    levelWidth.SetOwnerId(1);
    if (objects != nullptr)
        objects->SetOwnerKey(1);
}

ReviewData::~ReviewData() = default;
