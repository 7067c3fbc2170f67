#pragma once

#include <list>
#include <vector>

#include "Common/ScaledDrawingSettings.h"
#include "Annotation/Model/GraphicObjectColor.h"

namespace Annotation {

// The settings of one drawing pass of annotation objects: how objects stored in image pixels map onto
// a device (the image region's size and pixel spacing, the scale and origin at which it lies on the
// device, the resolutions line widths and fonts are scaled by, the axis orientation), an optional colour
// that replaces every object's own, which element groups to draw, which objects to leave out, and the
// text quality flag. The setters with a range refuse a value outside it and leave the settings
// unchanged. Owns its colour; a copy owns one of its own.
class DrawingInfos : public Foundations::Common::ScaledDrawingSettings {
public:
    DrawingInfos() = default;
    // Stores every value as given, unchecked; the colour, when given, through SetColour.
    DrawingInfos(const float& scaleX, const float& scaleY, const int& width, const int& height,
                 const float& spacingX, const float& spacingY, const int& sourceResolution,
                 const int& targetResolution, const int& axisOrientation, const GraphicObjectColor* colour,
                 const int& elementGroups, const float& lineScale, const int& originX, const int& originY,
                 const bool& textFlag);
    DrawingInfos(const DrawingInfos& other);
    // Nothing for the same or equal settings; otherwise every value, so that the copy equals the source.
    DrawingInfos& operator=(const DrawingInfos& other);
    ~DrawingInfos() override;

    // Every value but the text flag; two settings without a colour are equal in that respect.
    bool operator==(const DrawingInfos& other) const;
    bool operator!=(const DrawingInfos& other) const { return !(*this == other); }

    virtual void SetScaleX(const float& scale);
    virtual void SetScaleY(const float& scale);
    virtual void SetScale(const float& scale);
    void SetScale(float x, float y) override;
    virtual void SetWidth(const int& width);
    virtual void SetHeight(const int& height);
    virtual void SetSpacingX(const float& spacing);
    virtual void SetSpacingY(const float& spacing);
    // Each resolution setter then sets the line scale to target / source (when that is above 0).
    virtual void SetSourceResolution(const int& resolution);
    virtual void SetTargetResolution(const int& resolution);
    virtual void SetResolutions(const int& source, const int& target);
    // 0 x right and y down, 1 x mirrored, 2 y up, 3 both; unchecked.
    virtual void SetAxisOrientation(const int& orientation);
    // False for a colour that is not valid.
    virtual bool SetColour(const GraphicObjectColor& colour);
    virtual bool ResetColour();
    // Bit 0 the objects' first element group, bit 1 their second; false outside 0..3.
    virtual bool SetElementGroups(const int& groups);
    virtual bool SetHiddenIds(const std::list<int>& ids);
    // False for 0, a negative value or not a number.
    virtual bool SetLineScale(const float& scale);
    virtual void SetOriginX(const int& x);
    virtual void SetOriginY(const int& y);
    virtual void SetOrigin(const int& x, const int& y);
    virtual void SetTextFlag(const bool& flag);

    float GetScaleX() const override;
    float GetScaleY() const override;
    int GetWidth() const override;
    // Width times scale x plus 0.5, truncated.
    virtual int GetScaledWidth() const;
    int GetHeight() const override;
    virtual int GetScaledHeight() const;
    virtual float GetSpacingX() const;
    virtual float GetSpacingY() const;
    virtual int GetSourceResolution() const;
    virtual int GetTargetResolution() const;
    virtual int GetAxisOrientation() const;
    // False without a valid colour; otherwise copies it into the output when one is given.
    virtual bool GetColour(GraphicObjectColor* colour) const;
    virtual bool GetColour(GraphicObjectColor& colour) const;
    virtual int GetElementGroups() const;
    virtual const std::list<int>& GetHiddenIds() const;
    virtual std::list<int>& GetHiddenIds();
    // -1 while not set.
    virtual float GetLineScale() const;
    virtual int GetOriginX() const;
    virtual int GetOriginY() const;
    // Both scales, the size, both spacings and both resolutions above 0, orientation and element
    // groups within 0..3.
    bool IsValid() const override;
    virtual bool GetTextFlag() const;

    // A box of device pixels.
    struct DeviceBox {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // The boxes of texts on the device already that a note's label keeps clear of (a ruler's labels,
    // added as it draws them; the caller hands them on from one drawing pass to the next on the same
    // device). They belong to one drawing: neither copied with the settings nor compared.
    void AddKeptClear(const DeviceBox& box);
    void SetKeptClear(const std::vector<DeviceBox>& boxes);
    const std::vector<DeviceBox>& GetKeptClear() const;

    // The drawing set-up's names for the origin and the axis orientation.
    void SetOffset(int x, int y) override;
    int GetOffsetX() const override;
    int GetOffsetY() const override;
    int GetOrientationMode() const override;

private:
    void UpdateLineScale();

    float m_ScaleX = 1.0f;
    float m_ScaleY = 1.0f;
    int m_Width = 0;
    int m_Height = 0;
    float m_SpacingX = 0.0f;
    float m_SpacingY = 0.0f;
    int m_SourceResolution = 96;
    int m_TargetResolution = 96;
    int m_AxisOrientation = 0;
    GraphicObjectColor* m_Colour = nullptr;
    int m_ElementGroups = 3;
    std::list<int> m_HiddenIds;
    float m_LineScale = -1.0f;
    int m_OriginX = 0;
    int m_OriginY = 0;
    bool m_TextFlag = true;
    std::vector<DeviceBox> m_KeptClear;
};

} // namespace Annotation
