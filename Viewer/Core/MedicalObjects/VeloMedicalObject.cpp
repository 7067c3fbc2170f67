#include "Core/MedicalObjects/VeloMedicalObject.h"

VeloMedicalObject::~VeloMedicalObject() = default;
