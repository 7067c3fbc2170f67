#pragma once

namespace Velo {

// Told by the anatomic classes panel after a class's colour or opacity changed in one of its rows:
// final is false while an opacity slider is dragged, true when the drag ends or a colour was chosen.
class IClassesPanelHandler {
public:
    virtual ~IClassesPanelHandler() = default;
    virtual void OnClassesChanged(bool final) = 0;
};

} // namespace Velo
