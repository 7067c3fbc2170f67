#pragma once

#include <string>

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

// The mode's text in the documents and the implant database: "straight" for 1, "angled" for 2, "unknow"
// (so spelled in every stored file) for any other mode.
std::string AbutmentModeToText(const AbutmentInfo& abutment);
// The mode of such a text, compared exactly: 1, 2, or 0 for any other text.
int AbutmentModeFromText(const std::string& text);
