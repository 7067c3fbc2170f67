/*
 * Holds drawing settings in public fields behind the ScaledDrawingSettings interface, so a test
 * can pass them to the drawing code and then read back the scale and offset it wrote.
 */
#pragma once

#include "Common/ScaledDrawingSettings.h"

// Drawing settings with the defaults and the validity rule of the annotation renderer's settings.
struct FakeDrawingSettings : Foundations::Common::ScaledDrawingSettings {
    float scaleX = 1.0f, scaleY = 1.0f;
    int width = 0, height = 0;
    // Zero spacing fails IsValid, which is why the constructor sets both to 0.2.
    float spacingX = 0.0f, spacingY = 0.0f;
    int resolutionX = 96, resolutionY = 96;
    int offsetX = 0, offsetY = 0;
    int mode = 0;
    int objectGroups = 3;

    // A drawable area of the given size with its spacing set.
    FakeDrawingSettings(int w = 100, int h = 50, int orientation = 0)
        : width(w), height(h), spacingX(0.2f), spacingY(0.2f), mode(orientation) {}

    // Scales, sizes, spacings and resolutions must be above zero, while mode and objectGroups may
    // be 0 to 3. Offsets are not checked, so negative ones pass.
    bool IsValid() const override {
        return scaleX > 0 && scaleY > 0 && width > 0 && height > 0 && spacingX > 0 && spacingY > 0 &&
               resolutionX > 0 && resolutionY > 0 && mode >= 0 && mode <= 3 && objectGroups >= 0 &&
               objectGroups <= 3;
    }
    // Stores without checking; a zero scale shows up in IsValid.
    void SetScale(float x, float y) override {
        scaleX = x;
        scaleY = y;
    }
    void SetOffset(int x, int y) override {
        offsetX = x;
        offsetY = y;
    }
    float GetScaleX() const override { return scaleX; }
    float GetScaleY() const override { return scaleY; }
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    int GetOffsetX() const override { return offsetX; }
    int GetOffsetY() const override { return offsetY; }
    int GetOrientationMode() const override { return mode; }
};
