// Call journal and live-object count of the support library.
//
// The journal is off by default. When on, every operation that item functions
// call on support-library objects (and every host-service call of the reference
// host) appends one line, so tests can check the order of calls.
#pragma once

#include <string>
#include <vector>

#include "ddsupport_api.h"

namespace ddsupport {

DDSUPPORT_API void journalEnable(bool on);
DDSUPPORT_API bool journalEnabled();
DDSUPPORT_API void journalRecord(const std::string& line);
// Returns what was recorded since the last take (or enable) and clears it.
DDSUPPORT_API std::vector<std::string> journalTake();

// Suspends recording for a scope (used by the host for its own bookkeeping).
class DDSUPPORT_API JournalPause {
public:
    JournalPause();
    ~JournalPause();
    JournalPause(const JournalPause&) = delete;
    JournalPause& operator=(const JournalPause&) = delete;

private:
    bool was_;
};

// Number of support-library objects (everything derived from CDDPersistent)
// alive right now.
DDSUPPORT_API long long liveObjects();

namespace detail {
DDSUPPORT_API void objectCreated();
DDSUPPORT_API void objectDestroyed();
}  // namespace detail

// Formats one journal line: name(arg, arg, ...). Texts are quoted.
DDSUPPORT_API std::string quoted(const char* text);

}  // namespace ddsupport
