#pragma once

#include <string>

// The description of one implant model, shared by the implant catalogue, the implant objects and the
// application. Lengths and diameters in millimetres, -1 when not given; colour components 0..255.
struct ImplantInfo {
    std::string manufacturerName;
    std::string brandName;
    std::string modelName;
    std::string implantVersion;
    std::string manufacturerVersion;
    std::string modelVersion;
    std::string status;
    std::string templateId;
    double length = -1.0;
    double apicalDiameter = -1.0;
    double diameter = -1.0;
    int red = 200;
    int green = 200;
    int blue = 255;
    bool favorite = false;
    bool system = false;
    bool withAbutment = false;
    double catalogLength = -1.0;
    double spareMeasure = -1.0;
    double headDiameter = -1.0;
    double headLength = -1.0;
};
