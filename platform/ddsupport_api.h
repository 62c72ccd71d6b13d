// Export control and fixed-width types of the support library (ddsupport).
#pragma once

#include <cstdint>

#if defined(_WIN32)
#  if defined(DDSUPPORT_BUILD)
#    define DDSUPPORT_API __declspec(dllexport)
#  else
#    define DDSUPPORT_API __declspec(dllimport)
#  endif
#else
#  define DDSUPPORT_API __attribute__((visibility("default")))
#endif

// The device description's "long" is 32 bits wide on every build (as on Win32):
// bit 0x80000000 is -2147483648 on Linux too.
using DDLong = std::int32_t;
