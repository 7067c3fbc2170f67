#pragma once

namespace Foundations::Common {

// What the scaled drawing set-up reads and writes of the annotation renderer's drawing settings. The
// settings class of the drawing library provides it; this layer never sees that class.
class ScaledDrawingSettings {
public:
    virtual ~ScaledDrawingSettings() = default;

    virtual bool IsValid() const = 0;
    virtual void SetScale(float x, float y) = 0;
    virtual void SetOffset(int x, int y) = 0;

    virtual float GetScaleX() const = 0;
    virtual float GetScaleY() const = 0;
    // Size of the drawn area in unscaled pixels.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // Device position of the drawn area's left and top edges.
    virtual int GetOffsetX() const = 0;
    virtual int GetOffsetY() const = 0;
    // 0 to 3: bit 0 mirrors x, bit 1 makes y run bottom up.
    virtual int GetOrientationMode() const = 0;
};

} // namespace Foundations::Common
