#pragma once

// The drilling sleeve of an implant, in millimetres; -1 when not given.
struct SleeveInfo {
    double internalDiameter = -1.0;
    double externalDiameter = -1.0;
    double distanceToImplant = -1.0;
    double length = -1.0;
};
