// main of the Windows test program: runs the tests as GoogleTest's own main
// does, then waits, before it returns, until every thread of the program has
// finished starting.
//
// GoogleTest for Windows keeps its per-thread state (the stack of SCOPED_TRACE
// notes, the failure reporter) with a watcher thread for each thread that
// first uses it; a test's first SCOPED_TRACE starts one. Under wine a new
// thread registers with the wine server as it starts, and a process that
// exits meanwhile at times dies of a segmentation fault or prints "wine client
// error: ... sendmsg", after its tests have passed. So does a plain program
// that starts a thread and returns at once; one that waits until the thread
// runs does not.
//
// A thread has finished starting when the loader announces it to the modules
// (DLL_THREAD_ATTACH, seen here by a TLS callback of the program). The wait
// ends when every other thread of the process has been announced, or after ten
// seconds. main then returns as usual: every destructor runs.
#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <atomic>

namespace {

// Threads announced and not yet ended.
std::atomic<long> announcedThreads{0};

void NTAPI onThreadEvent(PVOID, DWORD reason, PVOID)
{
    if (reason == DLL_THREAD_ATTACH)
        ++announcedThreads;
    else if (reason == DLL_THREAD_DETACH)
        --announcedThreads;
}

// The C runtime calls the TLS callbacks placed between its own in .CRT$XLA and
// .CRT$XLZ.
__attribute__((section(".CRT$XLB"), used)) const PIMAGE_TLS_CALLBACK threadEventCallback = onThreadEvent;

// Threads of this process besides the calling one, as the system lists them
// (from their creation on).
long otherThreads()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    const DWORD process = GetCurrentProcessId();
    const DWORD self = GetCurrentThreadId();
    long count = 0;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == process && entry.th32ThreadID != self)
            ++count;
    }
    CloseHandle(snapshot);
    return count;
}

void waitUntilThreadsHaveStarted()
{
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while (otherThreads() > announcedThreads && GetTickCount64() < deadline)
        Sleep(1);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    waitUntilThreadsHaveStarted();
    return result;
}
