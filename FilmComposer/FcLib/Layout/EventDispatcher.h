#pragma once

namespace Quib {

class ItemRect;
class PanelDecorator;

// Where a pointer event that a decorator of an item took goes: the page hands it to its item manager
// (ItemManager::OnDecoratorEvent) and answers what that answers. The kind is a DecoratorEvent.
class EventDispatcher {
public:
    virtual int Dispatch(int kind, PanelDecorator* decorator, ItemRect* item) = 0;
    virtual ~EventDispatcher() = default;
};

} // namespace Quib
