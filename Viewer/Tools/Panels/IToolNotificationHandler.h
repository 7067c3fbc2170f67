#pragma once

namespace VeloDesign {

// The tab page as its side-bar panels see it: told when a panel showed or hid part of its content,
// so that it fits its scrolled side bar again.
class IToolNotificationHandler {
public:
    virtual ~IToolNotificationHandler() = default;
    virtual void OnToolLayoutChanged() = 0;
};

} // namespace VeloDesign
