#pragma once

#include <cstdint>

namespace Annotation {

// The colour of an annotation object: four channels of 0 to 255, each of which may be unset (-1). Only
// a default-constructed colour is unset; every copy reads an unset channel as 255.
class GraphicObjectColor {
public:
    GraphicObjectColor() = default;
    GraphicObjectColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);
    GraphicObjectColor(const GraphicObjectColor& other);
    virtual ~GraphicObjectColor() = default;

    // Does nothing for the same or an equal colour; otherwise takes the other's four bytes.
    GraphicObjectColor& operator=(const GraphicObjectColor& other);
    // Each stored channel against the other's byte: an unset channel never matches, so two distinct
    // unset colours differ.
    bool operator==(const GraphicObjectColor& other) const;
    bool operator!=(const GraphicObjectColor& other) const { return !(*this == other); }

    // True when every channel is set.
    bool IsValid() const;

    // The low byte of a channel: an unset channel reads 255.
    uint8_t GetRed() const { return static_cast<uint8_t>(m_Red); }
    uint8_t GetGreen() const { return static_cast<uint8_t>(m_Green); }
    uint8_t GetBlue() const { return static_cast<uint8_t>(m_Blue); }
    uint8_t GetAlpha() const { return static_cast<uint8_t>(m_Alpha); }

    void SetRed(uint8_t value) { m_Red = value; }
    void SetGreen(uint8_t value) { m_Green = value; }
    void SetBlue(uint8_t value) { m_Blue = value; }
    void SetAlpha(uint8_t value) { m_Alpha = value; }
    void Set(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);

private:
    int16_t m_Red = -1;
    int16_t m_Green = -1;
    int16_t m_Blue = -1;
    int16_t m_Alpha = -1;
};

// Opaque white, the colour every object starts with.
GraphicObjectColor OpaqueWhite();

} // namespace Annotation
