#pragma once

namespace ImplantLibrary {

// Which of the parts besides the implant a build makes.
struct ImplantPartSelector {
    bool abutment = true;
    bool restorativeSpace = true;
    bool sleeve = true;
    bool axis = true;
};

} // namespace ImplantLibrary
