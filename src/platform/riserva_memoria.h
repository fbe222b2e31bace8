#pragma once
// The memory a session's first long wait takes, made ready while the user signs in: a fresh
// heap hands out pages the system maps one at a time at their first touch (two microseconds
// each, a tenth of a register's first F5), the archive's page cache the same. The reserve's pages
// are touched once at the sign-in and handed to the allocator as the first wait begins, which
// then finds them mapped.
#include <cstddef>

namespace velmo::riserva {

// Takes `byte` of memory and touches each of its pages; a second call does nothing.
void prepara(std::size_t byte);

// Gives the reserve to the allocator, once: the first wait of the session calls it as it begins
// (the wait cursor, the card viewer). Nothing when there is no reserve.
void cedi();

} // namespace velmo::riserva
