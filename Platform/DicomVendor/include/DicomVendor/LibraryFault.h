#pragma once

/* The test hook of both DICOM libraries. When the process's environment holds this variable, the
 * toolkit call at the point it names throws, as the toolkit does on some damaged input: "open" (a
 * data set file read), "save" (a data set written), "dicomdir" (a DICOMDIR read), "create-dicomdir"
 * (a DICOMDIR written), "association" (an association negotiated), "find" (a worklist query sent),
 * "store" (a file sent). The name followed by "/other" throws an object of no standard type. Every
 * export then answers its failure; nothing else changes. */
#define DICOM_LIBRARY_FAULT_VARIABLE "ORVANE_DICOM_LIBRARY_FAULT"
