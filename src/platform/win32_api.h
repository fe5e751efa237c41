#pragma once

// The Windows API for the Windows-only files: without the min and max macros, which would
// break std::min and std::max, and without the rarely used parts of the headers.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
