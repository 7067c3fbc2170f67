#pragma once

/* The DICOM network library "dcmscu32.dll": verification, storage and modality worklist query as a
 * service user. Settings are process-wide. Results: 0 for success, otherwise a result code whose text
 * etDcmGetErrorString gives. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One file of a send. The caller fills and frees the records; the library reads them only. The
 * UID texts are zero-terminated; an empty one is taken from the file itself. (The library of 32-bit
 * programs had a 4-byte path pointer; the fields keep their order.) */
typedef struct EtDcmStoreFileTag {
    char* path;
    char sopClassUid[65];
    char transferSyntaxUid[65];
    char sopInstanceUid[65];
    char seriesInstanceUid[65];
    char studyInstanceUid[65];
    char reserved[3];
    int32_t reserved1;
    int32_t reserved2;
} EtDcmStoreFile;

/* The number of texts of a worklist answer. */
enum { ETDCM_WORKLIST_ANSWER_TEXTS = 41 };

/* One answer of a worklist query, made and owned by the library (etDcmBwlmFreeRspList). Text n (null
 * or zero-terminated) is the return key that the library of 32-bit programs kept at byte offset
 * 4 * n; `next` is the next answer, null after the last. */
typedef struct EtDcmWorklistAnswerTag {
    char* texts[ETDCM_WORKLIST_ANSWER_TEXTS];
    struct EtDcmWorklistAnswerTag* next;
} EtDcmWorklistAnswer;

/* The blocks of a worklist query: the peer (association block) and the matching keys (key block),
 * each a zero-filled byte block with its fields at fixed offsets; a text fills its field without a
 * terminator when it is as long as the field. */
enum {
    ETDCM_ASSOCIATION_BLOCK_SIZE = 96,
    ETDCM_ASSOCIATION_HOST = 30,       /* 30 bytes, at most 29 characters */
    ETDCM_ASSOCIATION_CALLED_AE = 60,  /* 30 bytes, at most 29 characters */
    ETDCM_ASSOCIATION_PORT = 92,       /* 32-bit little-endian */
    ETDCM_ASSOCIATION_TEXT_SIZE = 30,
    ETDCM_KEY_BLOCK_SIZE = 2704
};

/* The matching keys of the key block: offset and size of each field. */
enum {
    ETDCM_KEY_STATION_AE = 0, ETDCM_KEY_STATION_AE_SIZE = 16,
    ETDCM_KEY_START_DATE = 17, ETDCM_KEY_START_DATE_SIZE = 8,
    ETDCM_KEY_MODALITY = 60, ETDCM_KEY_MODALITY_SIZE = 16,
    ETDCM_KEY_PERFORMING_PHYSICIAN = 77, ETDCM_KEY_PERFORMING_PHYSICIAN_SIZE = 324,
    ETDCM_KEY_REQUESTED_PROCEDURE_ID = 648, ETDCM_KEY_REQUESTED_PROCEDURE_ID_SIZE = 16,
    ETDCM_KEY_ACCESSION_NUMBER = 894, ETDCM_KEY_ACCESSION_NUMBER_SIZE = 16,
    ETDCM_KEY_PATIENT_ID = 1691, ETDCM_KEY_PATIENT_ID_SIZE = 64,
    ETDCM_KEY_PATIENT_NAME = 1821, ETDCM_KEY_PATIENT_NAME_SIZE = 324
};

/* The return keys of a worklist answer, by text index. Values of several-valued attributes are
 * separated by a backslash; dates, times and names are DICOM texts; the two code sequences give the
 * four texts of their first item. */
enum {
    ETDCM_ANSWER_SCHEDULED_STATION_AE = 0,       /* (0040,0001) */
    ETDCM_ANSWER_START_DATE = 1,                 /* (0040,0002) */
    ETDCM_ANSWER_START_TIME = 2,                 /* (0040,0003) */
    ETDCM_ANSWER_MODALITY = 3,                   /* (0008,0060) */
    ETDCM_ANSWER_PERFORMING_PHYSICIAN = 4,       /* (0040,0006) */
    ETDCM_ANSWER_SCHEDULED_STATION_NAME = 5,     /* (0040,0010) */
    ETDCM_ANSWER_STEP_DESCRIPTION = 6,           /* (0040,0007) */
    ETDCM_ANSWER_STEP_LOCATION = 7,              /* (0040,0011) */
    ETDCM_ANSWER_PRE_MEDICATION = 8,             /* (0040,0012) */
    ETDCM_ANSWER_STEP_ID = 9,                    /* (0040,0009) */
    ETDCM_ANSWER_CONTRAST_AGENT = 10,            /* (0032,1070) */
    ETDCM_ANSWER_REQUESTED_PROCEDURE_ID = 11,    /* (0040,1001) */
    ETDCM_ANSWER_PROCEDURE_DESCRIPTION = 12,     /* (0032,1060) */
    ETDCM_ANSWER_STUDY_INSTANCE_UID = 13,        /* (0020,000D) */
    ETDCM_ANSWER_PROCEDURE_PRIORITY = 14,        /* (0040,1003) */
    ETDCM_ANSWER_TRANSPORT_ARRANGEMENTS = 15,    /* (0040,1004) */
    ETDCM_ANSWER_UNUSED = 16,                    /* always null */
    ETDCM_ANSWER_ACCESSION_NUMBER = 17,          /* (0008,0050) */
    ETDCM_ANSWER_REQUESTING_PHYSICIAN = 18,      /* (0032,1032) */
    ETDCM_ANSWER_REFERRING_PHYSICIAN = 19,       /* (0008,0090) */
    ETDCM_ANSWER_ADMISSION_ID = 20,              /* (0038,0010) */
    ETDCM_ANSWER_PATIENT_LOCATION = 21,          /* (0038,0300) */
    ETDCM_ANSWER_PATIENT_ID = 22,                /* (0010,0020) */
    ETDCM_ANSWER_OTHER_PATIENT_IDS = 23,         /* (0010,1000) */
    ETDCM_ANSWER_PATIENT_NAME = 24,              /* (0010,0010) */
    ETDCM_ANSWER_BIRTH_DATE = 25,                /* (0010,0030) */
    ETDCM_ANSWER_SEX = 26,                       /* (0010,0040) */
    ETDCM_ANSWER_WEIGHT = 27,                    /* (0010,1030) */
    ETDCM_ANSWER_PATIENT_STATE = 28,             /* (0038,0500) */
    ETDCM_ANSWER_PREGNANCY_STATUS = 29,          /* (0010,21C0) */
    ETDCM_ANSWER_MEDICAL_ALERTS = 30,            /* (0010,2000) */
    ETDCM_ANSWER_CONTRAST_ALLERGIES = 31,        /* (0010,2110) */
    ETDCM_ANSWER_SPECIAL_NEEDS = 32,             /* (0038,0050) */
    ETDCM_ANSWER_PROTOCOL_CODE_VALUE = 33,       /* (0040,0008) item 1: (0008,0100) */
    ETDCM_ANSWER_PROTOCOL_CODING_SCHEME = 34,    /* (0008,0102) */
    ETDCM_ANSWER_PROTOCOL_SCHEME_VERSION = 35,   /* (0008,0103) */
    ETDCM_ANSWER_PROTOCOL_CODE_MEANING = 36,     /* (0008,0104) */
    ETDCM_ANSWER_PROCEDURE_CODE_VALUE = 37,      /* (0032,1064) item 1: (0008,0100) */
    ETDCM_ANSWER_PROCEDURE_CODING_SCHEME = 38,   /* (0008,0102) */
    ETDCM_ANSWER_PROCEDURE_SCHEME_VERSION = 39,  /* (0008,0103) */
    ETDCM_ANSWER_PROCEDURE_CODE_MEANING = 40     /* (0008,0104) */
};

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

/* Result codes of the services, also the statuses of single files in a send. 5 to 7 are what a
 * send of several files answers when some of them failed (each file's own status says which), and
 * what may pass on a second try. */
enum {
    ETDCM_SUCCESS = 0,
    ETDCM_INVALID_ARGUMENT = 1,        /* an AE title, the host, the port or the records are not usable */
    ETDCM_PEER_NOT_REACHABLE = 2,      /* no connection to the host and port */
    ETDCM_ASSOCIATION_REJECTED = 3,    /* the peer refused the association */
    ETDCM_NO_PRESENTATION_CONTEXT = 4, /* the peer does not accept the service or the file's syntax */
    ETDCM_ASSOCIATION_LOST = 5,        /* the peer aborted or closed the association */
    ETDCM_PEER_TIMEOUT = 6,            /* the peer did not answer in time */
    ETDCM_PEER_FAILURE = 7,            /* the peer answered with a failure status */
    ETDCM_SEND_STOPPED = 8,            /* the caller's callback stopped the send */
    ETDCM_LIBRARY_FAULT = 9,           /* the library failed inside (on damaged data or without memory) */
    ETDCM_FILE_UNREADABLE = 16,        /* the file cannot be read */
    ETDCM_FILE_NOT_DICOM = 161,        /* the file is no DICOM object that can be sent */
    ETDCM_NO_FILE = 255                /* a report on no file (the association is open) */
};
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
