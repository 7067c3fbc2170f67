#pragma once

// The abutment of an implant: mode 1 straight, 2 angled, 0 unknown; lengths in millimetres and angles in
// degrees, -1 when not given.
struct AbutmentInfo {
    int mode = 0;
    double baseDiameter = -1.0;
    double baseLength = -1.0;
    double outputAngle = -1.0;
    double outputLength = -1.0;
    double outputDiameter = -1.0;
    double axisAngle = 0.0;
};
