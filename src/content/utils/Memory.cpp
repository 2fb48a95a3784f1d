/*
 * Returns freed heap memory to the system under glibc, and does nothing with other C libraries.
 */
#include "utils/Memory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quillo {

void Memory::gc()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace quillo
