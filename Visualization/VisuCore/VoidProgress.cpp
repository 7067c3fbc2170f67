/*
 * Accepts progress reports and ignores them, leaving the flag pointer untouched.
 */
#include "VisuCore/VoidProgress.h"

VoidProgress::~VoidProgress() = default;

void VoidProgress::OnProgress(double, bool*) {}
