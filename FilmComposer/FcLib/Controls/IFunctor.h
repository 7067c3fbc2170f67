#pragma once

namespace FcLib {

// A command held by a tool-bar button or a list item (through a shared pointer): a button runs it when
// released, a list when the item is chosen; a list item is drawn ticked while IsEnabled answers true.
class IFunctor {
public:
    virtual bool IsEnabled() { return true; }
    virtual void Execute() = 0;
    virtual ~IFunctor() = default;
};

} // namespace FcLib
