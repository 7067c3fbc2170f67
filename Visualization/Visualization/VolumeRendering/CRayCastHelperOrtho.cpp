/*
 * The base cast leaves the image untouched; derived helpers override it and share the error
 * report.
 */
#include "Visualization/VolumeRendering/CRayCastHelperOrtho.h"

#include <vtkObjectFactory.h>

#include <mutex>

vtkObjectFactoryNewMacro(CRayCastHelperOrtho);

CRayCastHelperOrtho::CRayCastHelperOrtho() = default;

CRayCastHelperOrtho::~CRayCastHelperOrtho() = default;

void CRayCastHelperOrtho::GenerateImage(int, int, vtkVolume*, CRayCastMapperOrtho*) {}

void CRayCastHelperOrtho::ReportOneComponentOnly() {
    // Static, so one lock covers every helper object.
    static std::mutex reporting;
    const std::lock_guard<std::mutex> guard(reporting);
    vtkErrorMacro(<< "Currently supports only one component!");
}
