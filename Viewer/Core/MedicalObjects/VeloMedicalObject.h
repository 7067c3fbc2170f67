#pragma once

#include <string>

class VeloParameters;

// A loaded data object of the viewer (a volume, or the description of one), registered by name in the
// process's medical-object registry, which owns it. The name is its identity throughout the viewer:
// views and tools look it up again on each use rather than keep pointers across a volume change.
class VeloMedicalObject {
public:
    VeloMedicalObject() = default;
    VeloMedicalObject(const VeloMedicalObject&) = default;
    VeloMedicalObject& operator=(const VeloMedicalObject&) = default;
    virtual ~VeloMedicalObject();
};

// What the core asks of a registered 3D volume, which the windowed program implements over the
// visualization library: the volume's UID, the library's volume context document of the volume (its
// graphic objects and volume settings) and the creation of graphic objects kept in parameters. A
// medical object that is a 3D volume also derives from this. GUI thread.
class IVeloMedicalObject3D {
public:
    // The volume's UID (UTF-8); empty when unknown.
    virtual std::string GetVolumeUID() const = 0;
    // The library's current volume context document (UTF-8); empty when the library cannot give one.
    virtual void GetVolumeContext(std::string& text) = 0;
    // Keeps the document and applies it to the library as the volume's context.
    virtual void SetVolumeContext(const std::string& text) = 0;
    // Creates in the library's volume the measures, implants and other graphic objects the set
    // carries; whether that succeeded.
    virtual bool ImportGraphicObjects(VeloParameters& parameters) = 0;

protected:
    ~IVeloMedicalObject3D() = default;
};
