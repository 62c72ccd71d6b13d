/*
 * Keeps a process-wide recording flag, a list of recorded lines and an atomic count of live
 * objects. Turning recording on or off empties the list, recording appends only while on, and
 * taking swaps the list out and leaves it empty. JournalPause clears the flag and restores its
 * saved value when the scope ends.
 */
#include "journal.h"

#include <atomic>

namespace ddsupport {
namespace {
bool g_enabled = false;
std::vector<std::string>& lines()
{
    static std::vector<std::string> v;
    return v;
}
std::atomic<long long> g_live{0};
}  // namespace

void journalEnable(bool on)
{
    g_enabled = on;
    lines().clear();
}

bool journalEnabled() { return g_enabled; }

void journalRecord(const std::string& line)
{
    if (g_enabled) lines().push_back(line);
}

std::vector<std::string> journalTake()
{
    std::vector<std::string> out;
    out.swap(lines());
    return out;
}

JournalPause::JournalPause() : was_(g_enabled) { g_enabled = false; }
JournalPause::~JournalPause() { g_enabled = was_; }

long long liveObjects() { return g_live.load(); }

namespace detail {
void objectCreated() { ++g_live; }
void objectDestroyed() { --g_live; }
}  // namespace detail

std::string quoted(const char* text)
{
    std::string s = "\"";
    s += text ? text : "";
    s += '"';
    return s;
}

}  // namespace ddsupport
