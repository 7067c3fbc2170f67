/*
 * Defines the interface's virtual destructor, its only function with a body.
 */
#include "Visualization/Realist/IArchAlgorithms.h"

IArchAlgorithms::~IArchAlgorithms() = default;
