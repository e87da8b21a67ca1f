// The readers check a file on a copy of the whole game. Read back at every step of a long
// play-through, that copy would make the allocator hand its memory back to the system and
// fault it in again each time; the play-throughs keep it, as a long-running program does.
#pragma once
#if defined(__GLIBC__)
#include <malloc.h>
#endif

inline void keep_freed_heap() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}
