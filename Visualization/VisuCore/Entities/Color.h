#pragma once

#include "VisuCore/Entities/Entity.h"

#include <memory>

namespace Visualization::Entities {

// A colour: red, green and blue, meant in [0, 1] but stored as given. The components never change
// after construction, so shared bodies are never seen to change.
class Color : public Entity {
public:
    // Black.
    Color();
    Color(double red, double green, double blue);
    Color(const Color& other);
    Color& operator=(const Color& other);
    ~Color() override;

    // Each component limited to [0, 1].
    static Color Clamped(double red, double green, double blue);
    // Clamped(r / s, g / s, b / s) with s = |scale|, or 1 when the scale is 0 (components 0..255 with
    // scale 255).
    static Color FromScaled(double red, double green, double blue, double scale);

    void GetRGB(double& red, double& green, double& blue) const;
    void GetRGB(double rgb[3]) const;
    double GetRed() const;
    double GetGreen() const;
    double GetBlue() const;

    // One body, or every component within 0.0001.
    bool operator==(const Color& other) const;
    bool operator!=(const Color& other) const;

    // <Root><Color r="" g="" b=""/></Root>; reading takes the first "Color" element anywhere, and a
    // component that is absent or no number reads as 0.
    void Read(const std::string& text) override;
    std::string Write() const override;

private:
    struct Body;
    std::shared_ptr<const Body> m_Body;
};

} // namespace Visualization::Entities
