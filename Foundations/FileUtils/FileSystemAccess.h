#pragma once

#include "FileUtils/XmlStream.h"
#include "TraceLog/Mutex.h"

#include <wx/filename.h>
#include <wx/string.h>

#include <cstdint>

// Whole document files. Read and Write hold one process-wide lock; a write goes to a temporary file
// beside the target ("XMLTemp.<random>.part", made with O_EXCL), is checked for its size and only
// then renamed over the target, so a document is never left half written.
namespace FileSystemAccess {

Orvane::Mutex& GetLock();

bool Read(const wxFileName& file, Portability::XmlStream& out);
// False leaves errno telling why (ENOSPC for a full disk).
bool Write(const wxFileName& file, const Portability::XmlStream& text);
// A non-zero limit sets the cache's limit (bounded) and empties it; 0 only empties it.
void SetCacheSize(uint64_t limit);

// Unlocked; meant to be called under GetLock(). An existing empty file reads as an empty text.
bool ReadFile(const wxFileName& file, Portability::XmlStream& out);
bool WriteFile(const wxFileName& file, const Portability::XmlStream& text);
// The text as UTF-8 bytes; reading stops at the first zero byte and refuses bytes that are not UTF-8.
bool ReadText(const wxFileName& file, wxString& out);
bool WriteText(const wxFileName& file, const wxString& text);
// Through the process-wide content cache.
bool ReadCached(const wxFileName& file, wxString& out);
bool WriteCached(const wxFileName& file, const wxString& text);

} // namespace FileSystemAccess
