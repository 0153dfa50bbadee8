// SPDX-License-Identifier: MIT
// The C checks, compiled as C++, and what only C++ can see.
#include "header.c"

#include <type_traits>

extern char entry[];
static_assert(noexcept(fullname(entry, entry)), "fullname must be declared non-throwing");

// fullname is no macro: a member function of that name is left alone.
struct terminal {
	const char *fullname() const;
};

// fullname's type as a template argument, as everyday code names it.
static_assert(std::is_pointer<decltype(&fullname)>::value, "&fullname is a pointer to function");
