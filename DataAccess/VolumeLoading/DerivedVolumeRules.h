#pragma once

#include "VolumeLoading/DerivedVolumeRequest.h"

#include <string>
#include <vector>

// The rules by which a derived volume's attributes and files follow from the request and from the
// kind of image written.
namespace VeloCore::Dicom::DerivedVolumeRules {

enum class ImageKind { Ct, SecondaryCapture, XRay3D, Other };

// Image Type values in order (defined terms; an empty text is an empty value).
std::vector<std::string> ImageTypeValues(const DerivedVolumeRequest& request, ImageKind kind);

// Patient Orientation letters of a row and a column direction: each direction snapped to its
// largest axis (ties: z before y before x) with that component's sign. False, letters untouched,
// when a direction is zero or the two are not perpendicular.
bool PatientOrientationFromCosines(const double row[3], const double column[3], std::string& rowLetter,
                                   std::string& columnLetter);

// The size of an icon that fits 300 x 300 keeping the image's proportions.
void IconSize(int width, int height, int& iconWidth, int& iconHeight);

// The name of frame `frame` (from 0) of a per-frame save: frame + 1 inserted before the file name's
// last dot (dir/snap.dcm gives dir/snap1.dcm). Empty when the file name has no dot.
std::string PerFrameFileName(const std::string& path, int frame);

// The Software Versions value a derived volume gains: name "##" version "##" day/month/year "##" "W32";
// empty when the name or the version is empty or the date is not given.
std::string SoftwareVersionValue(const std::string& name, const std::string& version, int day, int month,
                                 int year);

// Volume Based Calculation Technique and Volumetric Properties of an X-ray 3D derived image (defined
// terms; an empty property is none).
struct VolumeCalculation {
    std::string technique;
    std::string properties;
};
VolumeCalculation VolumeCalculationFor(const DerivedVolumeRequest& request);

// The anatomic region (an AnatomicRegion value) the request replaces the source's with, and its Body
// Part Examined; region 0 keeps the source's.
struct RegionChoice {
    int region = 0;
    std::string bodyPart;
};
RegionChoice RegionFor(int regionKind);

// The anatomic region (an AnatomicRegion value) a Body Part Examined term (its code) stands for: the
// region of the term's meaning, the jaw region for "JAW"; 0 for an unknown term or one no region
// means.
int RegionOfBodyPart(const std::string& bodyPart);

// The anatomic region modifier of a modifier kind (an AnatomicModifier value); 0 none.
int ModifierFor(int modifierKind);

// The frame laterality of a request value: "R", "L", else "U" for a secondary capture image and the
// source's laterality for the others.
std::string FrameLaterality(int requestValue, ImageKind kind, const std::string& sourceLaterality);

// Whether the series of a derived image carries Laterality (General Series, type 2C): only while the
// body part examined (its code; empty when absent) may be a paired structure, that is when it is one
// or is absent or no defined term, and no image or frame laterality states the side instead.
bool SeriesCarriesLaterality(const std::string& bodyPart, bool sideStatedPerImage);

// The scan orientation of an X-ray 3D derived image's scan description.
int ScanOrientation(int sourceKind, int sourceSubKind);

// |b - a| < tolerance.
bool IsWithinTolerance(double a, double b, double tolerance);
// |b - a| below the double epsilon.
bool IsNearlyEqual(double a, double b);
// The integer part of a * b / c + 0.5.
int ScaleRounded(int a, int b, int c);

} // namespace VeloCore::Dicom::DerivedVolumeRules
