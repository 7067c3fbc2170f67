#pragma once

namespace Velo {

// A list owner and its rows, as the preset managers' selection pages keep them: a row reports what the
// user did on it (0 Edit, 1 Remove, 2 ToggleFavorite, 3 SetDefault) with the entry it shows, and lets
// its control's event go on only when the owner answers true (ToggleFavorite). GUI thread.
template <typename Entry> class IMaster {
public:
    virtual bool OnSlaveEvent(int code, const Entry& entry) = 0;
    virtual ~IMaster() = default;
};

template <typename Entry> class ISlave {
public:
    virtual void SetMaster(IMaster<Entry>* master) = 0;
    virtual ~ISlave() = default;
};

namespace SlaveEvent {
enum : int { Edit = 0, Remove = 1, ToggleFavorite = 2, SetDefault = 3 };
}

} // namespace Velo
