/*
 * Writes an out-of-range table index and the table's extents to stderr, then aborts.
 */
#include "platform/table.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void StopAtTableIndexFault(const int* extents, const int* index, int rank) {
    std::fprintf(stderr, "Table index fault: index (");
    // Both arrays must hold `rank` values; the separator precedes all but the first, as in "2, 9".
    for (int d = 0; d < rank; ++d) std::fprintf(stderr, "%s%d", d == 0 ? "" : ", ", index[d]);
    std::fprintf(stderr, ") outside a table of extents (");
    for (int d = 0; d < rank; ++d) std::fprintf(stderr, "%s%d", d == 0 ? "" : ", ", extents[d]);
    std::fprintf(stderr, ")\n");
    std::abort();
}

}  // namespace platform
