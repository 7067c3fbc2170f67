#pragma once

#include <memory>
#include <vector>

namespace FcLib {

// What can hold the keyboard focus of a control tree: told when another item takes it.
class FocusedItem {
public:
    virtual void OnFocusLost() = 0;
    virtual ~FocusedItem() = default;
};

// The focus of one tree, shared by all its controls: the item that holds it, or none.
struct FocusCell {
    FocusedItem* item = nullptr;
};
using SharedFocus = std::shared_ptr<FocusCell>;

} // namespace FcLib
