#pragma once

/* The DICOM network library "dcmscu32.dll": verification, storage and modality worklist query as a
 * service user. Settings are process-wide. Results: 0 for success, otherwise a result code whose text
 * etDcmGetErrorString gives. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The records a send and a query exchange with the library; laid out where they are used. */
typedef struct EtDcmStoreFileTag EtDcmStoreFile;
typedef struct EtDcmWorklistAnswerTag EtDcmWorklistAnswer;

/* What the library reports on one file of a send. The path field keeps the size the library gives
 * it: a longer path is cut there. */
typedef struct EtDcmStoreStatus {
    uint8_t reserved[8];
    char path[1220];
    int32_t status; /* 0 success, 255 no file */
    void* context;  /* as given to the send */
} EtDcmStoreStatus;

/* Answers 0 to go on, 3 or 16 to stop the send. */
typedef int (*EtDcmStoreCallback)(EtDcmStoreStatus* status);

/* Result codes of a send of several files: some of them failed. */
enum { ETDCM_SOME_FILES_FAILED_FIRST = 5, ETDCM_SOME_FILES_FAILED_LAST = 7 };

const char* etDcmGetSvcErrorString(int code);
const char* etDcmGetErrorString(int code);
int etDcmSetTimeout(int seconds);
int etDcmSetConnectionTimeout(int seconds);
int etDcmSetLogPath(const char* folder);
int etDcmCleanupLogFiles(int days);
int etDcmStoreSetAuditFilename(const char* path);
int etDcmSetVerbose(int enable);
int etDcmSetDebug(int enable);
int etDcmEchoEx(const char* callingAeTitle, const char* calledAeTitle, const char* host, int port);
int etDcmStoreFilesEx(const char* callingAeTitle, const char* calledAeTitle, const char* host, int port,
                      const char** files, int count);
int etDcmEnhancedStoreFiles(const char* callingAeTitle, const char* calledAeTitle, const char* host, int port,
                            EtDcmStoreFile* files, int count, int reserved1, int reserved2,
                            EtDcmStoreCallback callback, void* context);
int etDcmBwlmSetVerbose(int enable);
int etDcmBwlmSetDebug(int enable);
int etDcmBwlmGetWorklistEx(const char* callingAeTitle, const void* association, EtDcmWorklistAnswer** answers,
                           const void* keys, int reserved1, int reserved2);
int etDcmBwlmFreeRspList(EtDcmWorklistAnswer* answers);

#ifdef __cplusplus
}
#endif
