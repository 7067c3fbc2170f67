/*
 * Gives the interface its virtual destructor, so implementations can be deleted through it.
 */
#include "Visualization/CutPlanes/CutToolObjects.h"

CutToolObjects::~CutToolObjects() = default;
