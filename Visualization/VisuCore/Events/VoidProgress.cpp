/*
 * Discards progress reports and leaves the caller's cancel flag untouched.
 */
#include "VisuCore/Events/VoidProgress.h"

VoidProgress::~VoidProgress() = default;

void VoidProgress::OnProgress(double, bool*) {}
