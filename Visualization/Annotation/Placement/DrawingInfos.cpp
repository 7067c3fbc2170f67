#include "Annotation/Placement/DrawingInfos.h"

namespace Annotation {

namespace {
int Scaled(int size, float scale) { return static_cast<int>(size * scale + 0.5f); }
} // namespace

DrawingInfos::DrawingInfos(const float& scaleX, const float& scaleY, const int& width, const int& height,
                           const float& spacingX, const float& spacingY, const int& sourceResolution,
                           const int& targetResolution, const int& axisOrientation, const GraphicObjectColor* colour,
                           const int& elementGroups, const float& lineScale, const int& originX, const int& originY,
                           const bool& textFlag)
    : m_ScaleX(scaleX), m_ScaleY(scaleY), m_Width(width), m_Height(height), m_SpacingX(spacingX),
      m_SpacingY(spacingY), m_SourceResolution(sourceResolution), m_TargetResolution(targetResolution),
      m_AxisOrientation(axisOrientation), m_ElementGroups(elementGroups), m_LineScale(lineScale),
      m_OriginX(originX), m_OriginY(originY), m_TextFlag(textFlag) {
    if (colour != nullptr)
        SetColour(*colour);
}

DrawingInfos::DrawingInfos(const DrawingInfos& other) : ScaledDrawingSettings() { *this = other; }

DrawingInfos& DrawingInfos::operator=(const DrawingInfos& other) {
    if (this == &other || *this == other)
        return *this;
    // A copy equals its source: values the setters would refuse (an unset line scale, unchecked
    // constructor values) are copied as they stand, and the line scale is not recomputed from the
    // resolutions.
    m_ScaleX = other.m_ScaleX;
    m_ScaleY = other.m_ScaleY;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_SpacingX = other.m_SpacingX;
    m_SpacingY = other.m_SpacingY;
    m_SourceResolution = other.m_SourceResolution;
    m_TargetResolution = other.m_TargetResolution;
    m_AxisOrientation = other.m_AxisOrientation;
    GraphicObjectColor colour;
    if (other.GetColour(colour))
        SetColour(colour);
    else
        ResetColour();
    m_ElementGroups = other.m_ElementGroups;
    SetHiddenIds(other.m_HiddenIds);
    m_LineScale = other.m_LineScale;
    m_OriginX = other.m_OriginX;
    m_OriginY = other.m_OriginY;
    m_TextFlag = other.m_TextFlag;
    return *this;
}

DrawingInfos::~DrawingInfos() { delete m_Colour; }

bool DrawingInfos::operator==(const DrawingInfos& other) const {
    if (this == &other)
        return true;
    GraphicObjectColor mine;
    GraphicObjectColor theirs;
    const bool hasMine = GetColour(mine);
    const bool hasTheirs = other.GetColour(theirs);
    const bool sameColour = hasMine == hasTheirs && (!hasMine || mine == theirs);
    return m_ScaleX == other.m_ScaleX && m_ScaleY == other.m_ScaleY && m_Width == other.m_Width &&
           m_Height == other.m_Height && m_SpacingX == other.m_SpacingX && m_SpacingY == other.m_SpacingY &&
           m_SourceResolution == other.m_SourceResolution && m_TargetResolution == other.m_TargetResolution &&
           m_AxisOrientation == other.m_AxisOrientation && m_ElementGroups == other.m_ElementGroups &&
           m_HiddenIds == other.m_HiddenIds && m_LineScale == other.m_LineScale && m_OriginX == other.m_OriginX &&
           m_OriginY == other.m_OriginY && sameColour;
}

void DrawingInfos::AddKeptClear(const DeviceBox& box) { m_KeptClear.push_back(box); }

void DrawingInfos::SetKeptClear(const std::vector<DeviceBox>& boxes) { m_KeptClear = boxes; }

const std::vector<DrawingInfos::DeviceBox>& DrawingInfos::GetKeptClear() const { return m_KeptClear; }

void DrawingInfos::SetScaleX(const float& scale) { m_ScaleX = scale; }

void DrawingInfos::SetScaleY(const float& scale) { m_ScaleY = scale; }

void DrawingInfos::SetScale(const float& scale) {
    SetScaleX(scale);
    SetScaleY(scale);
}

void DrawingInfos::SetScale(float x, float y) {
    SetScaleX(x);
    SetScaleY(y);
}

void DrawingInfos::SetWidth(const int& width) { m_Width = width; }

void DrawingInfos::SetHeight(const int& height) { m_Height = height; }

void DrawingInfos::SetSpacingX(const float& spacing) { m_SpacingX = spacing; }

void DrawingInfos::SetSpacingY(const float& spacing) { m_SpacingY = spacing; }

void DrawingInfos::SetSourceResolution(const int& resolution) {
    m_SourceResolution = resolution;
    UpdateLineScale();
}

void DrawingInfos::SetTargetResolution(const int& resolution) {
    m_TargetResolution = resolution;
    UpdateLineScale();
}

void DrawingInfos::SetResolutions(const int& source, const int& target) {
    m_SourceResolution = source;
    m_TargetResolution = target;
    UpdateLineScale();
}

void DrawingInfos::UpdateLineScale() {
    // Without a source resolution the ratio has no meaning (it would be infinite): the scale stays.
    if (m_SourceResolution > 0)
        SetLineScale(static_cast<float>(m_TargetResolution) / static_cast<float>(m_SourceResolution));
}

void DrawingInfos::SetAxisOrientation(const int& orientation) { m_AxisOrientation = orientation; }

bool DrawingInfos::SetColour(const GraphicObjectColor& colour) {
    if (!colour.IsValid())
        return false;
    if (m_Colour == nullptr)
        m_Colour = new GraphicObjectColor(colour);
    else
        *m_Colour = colour;
    return true;
}

bool DrawingInfos::ResetColour() {
    delete m_Colour;
    m_Colour = nullptr;
    return true;
}

bool DrawingInfos::SetElementGroups(const int& groups) {
    if (groups < 0 || groups > 3)
        return false;
    m_ElementGroups = groups;
    return true;
}

bool DrawingInfos::SetHiddenIds(const std::list<int>& ids) {
    if (&ids != &m_HiddenIds)
        m_HiddenIds = ids;
    return true;
}

bool DrawingInfos::SetLineScale(const float& scale) {
    if (!(scale > 0.0f))
        return false;
    m_LineScale = scale;
    return true;
}

void DrawingInfos::SetOriginX(const int& x) { m_OriginX = x; }

void DrawingInfos::SetOriginY(const int& y) { m_OriginY = y; }

void DrawingInfos::SetOrigin(const int& x, const int& y) {
    SetOriginX(x);
    SetOriginY(y);
}

void DrawingInfos::SetTextFlag(const bool& flag) { m_TextFlag = flag; }

float DrawingInfos::GetScaleX() const { return m_ScaleX; }

float DrawingInfos::GetScaleY() const { return m_ScaleY; }

int DrawingInfos::GetWidth() const { return m_Width; }

int DrawingInfos::GetScaledWidth() const { return Scaled(m_Width, m_ScaleX); }

int DrawingInfos::GetHeight() const { return m_Height; }

int DrawingInfos::GetScaledHeight() const { return Scaled(m_Height, m_ScaleY); }

float DrawingInfos::GetSpacingX() const { return m_SpacingX; }

float DrawingInfos::GetSpacingY() const { return m_SpacingY; }

int DrawingInfos::GetSourceResolution() const { return m_SourceResolution; }

int DrawingInfos::GetTargetResolution() const { return m_TargetResolution; }

int DrawingInfos::GetAxisOrientation() const { return m_AxisOrientation; }

bool DrawingInfos::GetColour(GraphicObjectColor* colour) const {
    if (m_Colour == nullptr || !m_Colour->IsValid())
        return false;
    if (colour != nullptr)
        *colour = *m_Colour;
    return true;
}

bool DrawingInfos::GetColour(GraphicObjectColor& colour) const { return GetColour(&colour); }

int DrawingInfos::GetElementGroups() const { return m_ElementGroups; }

const std::list<int>& DrawingInfos::GetHiddenIds() const { return m_HiddenIds; }

std::list<int>& DrawingInfos::GetHiddenIds() { return m_HiddenIds; }

float DrawingInfos::GetLineScale() const { return m_LineScale; }

int DrawingInfos::GetOriginX() const { return m_OriginX; }

int DrawingInfos::GetOriginY() const { return m_OriginY; }

bool DrawingInfos::IsValid() const {
    return m_ScaleX > 0 && m_ScaleY > 0 && m_Width > 0 && m_Height > 0 && m_SpacingX > 0 && m_SpacingY > 0 &&
           m_SourceResolution > 0 && m_TargetResolution > 0 && m_AxisOrientation >= 0 && m_AxisOrientation <= 3 &&
           m_ElementGroups >= 0 && m_ElementGroups <= 3;
}

bool DrawingInfos::GetTextFlag() const { return m_TextFlag; }

void DrawingInfos::SetOffset(int x, int y) { SetOrigin(x, y); }

int DrawingInfos::GetOffsetX() const { return GetOriginX(); }

int DrawingInfos::GetOffsetY() const { return GetOriginY(); }

int DrawingInfos::GetOrientationMode() const { return GetAxisOrientation(); }

} // namespace Annotation
