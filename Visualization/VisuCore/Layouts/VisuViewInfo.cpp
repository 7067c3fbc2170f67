/*
 * Describes one view of a layout: its types, place, window and display settings, kept in a body
 * that copies share. Changes of slab thickness, integration mode, split format and split spacing
 * all pass through SetSettings, which replaces unusable values. Zoom and pan are not stored here:
 * the calls go to the ViewZoomPan given with the view, and have fixed answers when there is none.
 */
#include "VisuCore/Layouts/VisuViewInfo.h"

#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Layouts/ViewZoomPan.h"

struct VisuViewInfo::Body {
    Settings settings;
    int pipelineType = 0;
    int layoutType = 0;
    bool layoutFlag = false;
    float positionX = 0.0f;
    float positionY = 0.0f;
    float sizeX = 0.0f;
    float sizeY = 0.0f;
    int windowWidth = 0;
    int windowHeight = 0;
    // Neither this pointer nor zoomPan is owned. Both must be detached through SetView before
    // their objects go away, since every copy of the description reaches them.
    View* view = nullptr;
    ViewZoomPan* zoomPan = nullptr;
    VisuUtils::WindowHandle window = nullptr;
    bool stateCopied = false;
};

VisuViewInfo::VisuViewInfo() : m_Body(std::make_shared<Body>()) {}

// Delegates to the default constructor so that the body exists before its fields are filled.
// Position and size are taken unchecked.
VisuViewInfo::VisuViewInfo(int pipelineType, int layoutType, bool layoutFlag, float positionX, float positionY,
                           float sizeX, float sizeY)
    : VisuViewInfo() {
    m_Body->pipelineType = pipelineType;
    m_Body->layoutType = layoutType;
    m_Body->layoutFlag = layoutFlag;
    m_Body->positionX = positionX;
    m_Body->positionY = positionY;
    m_Body->sizeX = sizeX;
    m_Body->sizeY = sizeY;
}

// Copies share the body, so a setting changed through one description applies to all its copies.
VisuViewInfo::VisuViewInfo(const VisuViewInfo& other) = default;
VisuViewInfo& VisuViewInfo::operator=(const VisuViewInfo& other) = default;
VisuViewInfo::~VisuViewInfo() = default;

// Returns a copy: edits to it take effect only once handed back to SetSettings.
VisuViewInfo::Settings VisuViewInfo::GetSettings() const {
    return m_Body->settings;
}

// Corrects a private copy and stores it whole at the end. Thickness 0 becomes 1, mode 2 becomes 0
// and spacing -3 becomes 1; nothing reports the correction to the caller.
void VisuViewInfo::SetSettings(const Settings& settings) {
    Settings normal = settings;
    if (normal.slabThickness < 1)
        normal.slabThickness = 1;
    if (normal.integrationMode != 0 && normal.integrationMode != 1)
        normal.integrationMode = 0;
    // Relies on the valid formats lying between these two constants; one numbered outside them
    // would be reset to 1x1.
    if (normal.splitFormat < LayoutFormat::LYT_FMT_1x1 || normal.splitFormat > LayoutFormat::LYT_FMT_LIST)
        normal.splitFormat = LayoutFormat::LYT_FMT_1x1;
    if (normal.splitSpacing < 1)
        normal.splitSpacing = 1;
    m_Body->settings = normal;
}

int VisuViewInfo::GetSlabThickness() const {
    return m_Body->settings.slabThickness;
}

int VisuViewInfo::GetIntegrationMode() const {
    return m_Body->settings.integrationMode;
}

int VisuViewInfo::GetSplitFormat() const {
    return m_Body->settings.splitFormat;
}

int VisuViewInfo::GetSplitSpacing() const {
    return m_Body->settings.splitSpacing;
}

// Like the other single-value setters, reads all settings, changes one and writes them back, so
// the same corrections apply.
void VisuViewInfo::SetSlabThickness(int thickness) {
    Settings settings = GetSettings();
    settings.slabThickness = thickness;
    SetSettings(settings);
}

void VisuViewInfo::SetIntegrationMode(int mode) {
    Settings settings = GetSettings();
    settings.integrationMode = mode;
    SetSettings(settings);
}

void VisuViewInfo::SetSlabThicknessAndMode(int thickness, int mode) {
    Settings settings = GetSettings();
    settings.slabThickness = thickness;
    settings.integrationMode = mode;
    SetSettings(settings);
}

void VisuViewInfo::SetSplitFormat(int format) {
    Settings settings = GetSettings();
    settings.splitFormat = format;
    SetSettings(settings);
}

void VisuViewInfo::SetSplitSpacing(int spacing) {
    Settings settings = GetSettings();
    settings.splitSpacing = spacing;
    SetSettings(settings);
}

VisuViewInfo::ListState VisuViewInfo::GetListState() const {
    return m_Body->settings.listState;
}

// Written directly, as SetSettings has no rule for the list state and would pass it through
// unchanged.
void VisuViewInfo::SetListState(const ListState& state) {
    m_Body->settings.listState = state;
}

// Uses the returned count; rows and columns are there only because GetGrid needs somewhere to put
// them.
int VisuViewInfo::GetImageCount() const {
    int rows = 0;
    int columns = 0;
    return LayoutFormat::GetGrid(GetSplitFormat(), rows, columns);
}

// The unsigned comparison makes a negative count large, so it answers true as well; 0 and 1 answer
// false.
bool VisuViewInfo::IsSplit() const {
    return unsigned(GetImageCount()) > 1u;
}

// Thickness 1 is the smallest SetSettings lets through and does not count as thick.
bool VisuViewInfo::IsThick() const {
    return GetSlabThickness() > 1;
}

int VisuViewInfo::GetPipelineType() const {
    return m_Body->pipelineType;
}

int VisuViewInfo::GetLayoutType() const {
    return m_Body->layoutType;
}

bool VisuViewInfo::GetLayoutFlag() const {
    return m_Body->layoutFlag;
}

float VisuViewInfo::GetPositionX() const {
    return m_Body->positionX;
}

float VisuViewInfo::GetPositionY() const {
    return m_Body->positionY;
}

float VisuViewInfo::GetSizeX() const {
    return m_Body->sizeX;
}

float VisuViewInfo::GetSizeY() const {
    return m_Body->sizeY;
}

void VisuViewInfo::SetPosition(float x, float y) {
    m_Body->positionX = x;
    m_Body->positionY = y;
}

void VisuViewInfo::SetSize(float x, float y) {
    m_Body->sizeX = x;
    m_Body->sizeY = y;
}

int VisuViewInfo::GetWindowWidth() const {
    return m_Body->windowWidth;
}

int VisuViewInfo::GetWindowHeight() const {
    return m_Body->windowHeight;
}

void VisuViewInfo::SetWindowWidth(int width) {
    m_Body->windowWidth = width;
}

void VisuViewInfo::SetWindowHeight(int height) {
    m_Body->windowHeight = height;
}

View* VisuViewInfo::GetView() const {
    return m_Body->view;
}

// A null view drops the zoom and pan target too, whatever was passed for it, so later zoom calls
// cannot reach a detached view.
void VisuViewInfo::SetView(View* view, ViewZoomPan* zoomPan) {
    m_Body->view = view;
    m_Body->zoomPan = view != nullptr ? zoomPan : nullptr;
}

VisuUtils::WindowHandle VisuViewInfo::GetWindowHandle() const {
    return m_Body->window;
}

void VisuViewInfo::SetWindowHandle(VisuUtils::WindowHandle window) {
    m_Body->window = window;
}

bool VisuViewInfo::IsStateCopied() const {
    return m_Body->stateCopied;
}

// Only recorded: no other method of this class acts on the mark.
void VisuViewInfo::SetStateCopied(bool copied) {
    m_Body->stateCopied = copied;
}

// Without a target the answer is 1.0, the fit zoom itself.
double VisuViewInfo::GetZoom() const {
    return m_Body->zoomPan != nullptr ? m_Body->zoomPan->GetZoom() : 1.0;
}

// Without a target the value is dropped, not kept for later: after SetZoom(2.0), GetZoom still
// answers 1.0.
void VisuViewInfo::SetZoom(double zoom) {
    if (m_Body->zoomPan != nullptr)
        m_Body->zoomPan->SetZoom(zoom);
}

// A pan of 0.0 stands for an unshifted view when there is no target.
double VisuViewInfo::GetPanX() const {
    return m_Body->zoomPan != nullptr ? m_Body->zoomPan->GetPanX() : 0.0;
}

void VisuViewInfo::SetPanX(double pan) {
    if (m_Body->zoomPan != nullptr)
        m_Body->zoomPan->SetPanX(pan);
}

double VisuViewInfo::GetPanY() const {
    return m_Body->zoomPan != nullptr ? m_Body->zoomPan->GetPanY() : 0.0;
}

// Ignored without a target, as for the horizontal pan; setting a view later does not replay it.
void VisuViewInfo::SetPanY(double pan) {
    if (m_Body->zoomPan != nullptr)
        m_Body->zoomPan->SetPanY(pan);
}
