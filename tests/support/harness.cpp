// SPDX-License-Identifier: MIT
#include "harness.h"
#include "model.h"

#include <curses.h>

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

namespace {

std::size_t page()
{
	return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Where a call is made: one of these, or a heap copy at an offset.
const char against_next_page[] = "entry and def flush against the page after them";
const char against_previous_page[] = "entry and def flush against the page before them";
// Compared by address in put_placement and describe, so a heap call must pass this very array for
// its offset to be shown.
const char heap_copy[] = "heap copy, the entry at offset ";

// The call in progress, for the fault handler; set before each call.
const std::string *current_entry;
const char *current_placement;
std::size_t current_offset;
struct sigaction previous_segv, previous_bus;

// Buffered writes to stderr of what a signal handler may use.
struct report {
	char buf[512];
	std::size_t n = 0;

	void put(char c)
	{
		// A full buffer is written out before the store, so long text fits too; what remains goes
		// out at the caller's last flush().
		if (n == sizeof buf)
			flush();
		buf[n++] = c;
	}
	void put(const char *s)
	{
		while (*s != '\0')
			put(*s++);
	}
	void put_number(std::size_t v)
	{
		char digits[24];
		std::size_t k = 0;
		// Digits come lowest first, 256 as 6, 5, 2, and are put in reverse; testing after the
		// division lets 0 still print one digit.
		do
			digits[k++] = static_cast<char>('0' + v % 10);
		while ((v /= 10) != 0);
		while (k > 0)
			put(digits[--k]);
	}
	void flush()
	{
		std::size_t done = 0;
		while (done < n) {
			ssize_t w = write(2, buf + done, n - done);
			// write may take only part of the bytes, hence the loop; on an error or zero the rest
			// is dropped, so the handler cannot spin here.
			if (w <= 0)
				break;
			done += static_cast<std::size_t>(w);
		}
		n = 0;
	}
};

// The entry as a C string literal would spell it, cut short if long.
void put_escaped(report &r, const std::string &entry)
{
	static const char hex[] = "0123456789abcdef";
	const std::size_t most = 256;
	r.put('"');
	for (std::size_t i = 0; i < entry.size() && i < most; i++) {
		// Unsigned, so that a byte such as 0xe9 shifts to 0xe and indexes hex within its 16
		// digits; a negative char would not.
		unsigned char c = static_cast<unsigned char>(entry[i]);
		if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
			r.put(static_cast<char>(c));
		} else {
			r.put('\\');
			r.put('x');
			r.put(hex[c >> 4]);
			r.put(hex[c & 0xf]);
		}
	}
	r.put('"');
	if (entry.size() > most) {
		r.put(" (the first ");
		r.put_number(most);
		r.put(" of ");
		r.put_number(entry.size());
		r.put(" bytes)");
	}
}

void put_placement(report &r, const char *placement, std::size_t offset)
{
	r.put(placement);
	if (placement == heap_copy)
		r.put_number(offset);
}

// Says which call faulted, if one did, then puts the previous handler back and returns:
// the faulting access runs again and the process dies of it as it would
// have, or the sanitizer reports it.
void on_fault(int sig)
{
	if (current_entry != nullptr) {
		report r;
		r.put("fullname faulted on the entry ");
		put_escaped(r, *current_entry);
		r.put(", ");
		put_placement(r, current_placement, current_offset);
		r.put("\n");
		r.flush();
	}
	sigaction(sig, sig == SIGBUS ? &previous_bus : &previous_segv, nullptr);
}

void catch_faults()
{
	static bool done = false;
	// Installing twice would save on_fault as its own predecessor, and a fault would then return
	// to it without end.
	if (done)
		return;
	done = true;
	struct sigaction sa {};
	sa.sa_handler = on_fault;
	sigemptyset(&sa.sa_mask);
	sigaction(SIGSEGV, &sa, &previous_segv);
	sigaction(SIGBUS, &sa, &previous_bus);
}

outcome call(const std::string &entry, const char *placement, std::size_t offset, const char *bp, char *def,
    std::size_t room)
{
	current_entry = &entry;
	current_placement = placement;
	current_offset = offset;
	char *ret = fullname(bp, def);
	// Cleared so that a later fault in the harness itself is not reported as one in fullname.
	current_entry = nullptr;
	// Bounded by room: without a NUL len equals room, and len < room then records the name as
	// unterminated.
	std::size_t len = strnlen(def, room);
	return {std::string(def, len), std::string(def, room), len < room, ret == def, ""};
}

std::string describe(const char *placement, std::size_t offset)
{
	std::string s = placement;
	if (placement == heap_copy)
		s += std::to_string(offset);
	return s;
}

bool same(const outcome &a, const outcome &b)
{
	// Name and termination are derived from the buffer, so equal buffers of equal room make them
	// equal too.
	return a.buffer == b.buffer && a.returned_def == b.returned_def;
}

}

guarded::guarded(std::size_t n) : room(n)
{
	std::size_t p = page();
	std::size_t usable = (n + p - 1) / p * p;
	// Everything starts inaccessible and the middle is opened below, leaving a guard page on each
	// side: n = 5000 with 4096-byte pages gives 8192 usable bytes in a mapping of 16384.
	void *m = mmap(nullptr, usable + 2 * p, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	if (m == MAP_FAILED)
		throw std::bad_alloc();
	lo = static_cast<char *>(m) + p;
	hi = lo + usable;
	if (mprotect(lo, usable, PROT_READ | PROT_WRITE) != 0) {
		munmap(m, usable + 2 * p);
		throw std::runtime_error("mprotect");
	}
}

guarded::~guarded()
{
	std::size_t p = page();
	munmap(lo - p, static_cast<std::size_t>(hi - lo) + 2 * p);
}

char *guarded::back(std::size_t n, char fill)
{
	if (n > room)
		throw std::length_error("guarded::back");
	std::memset(hi - n, fill, n);
	return hi - n;
}

char *guarded::front(std::size_t n, char fill)
{
	if (n > room)
		throw std::length_error("guarded::front");
	std::memset(lo, fill, n);
	return lo;
}

char *guarded::place_back(const std::string &bytes)
{
	char *p = back(bytes.size(), 0);
	std::memcpy(p, bytes.data(), bytes.size());
	return p;
}

char *guarded::place_front(const std::string &bytes)
{
	char *p = front(bytes.size(), 0);
	std::memcpy(p, bytes.data(), bytes.size());
	return p;
}

// The call flush against the following page is the reference; the previous-page call and count
// heap calls are compared with it, and disagreed keeps the first that differs. Outcomes hold
// copies, so the same buffers can be refilled between calls.
outcome exercise(
    guarded &entries, guarded &names, const std::string &entry, std::size_t first, std::size_t count, char fill)
{
	catch_faults();
	const std::string bytes = readable(entry);
	const std::size_t room = longest(entry) + 1;

	outcome got =
	    call(entry, against_next_page, 0, entries.place_back(bytes), names.back(room, fill), room);
	auto check = [&](const outcome &other, const char *placement, std::size_t offset) {
		if (got.disagreed.empty() && !same(got, other))
			got.disagreed = describe(placement, offset);
	};
	check(call(entry, against_previous_page, 0, entries.place_front(bytes), names.front(room, fill), room),
	    against_previous_page, 0);

	for (std::size_t i = 0; i < count; i++) {
		// Offsets wrap within 0 to 15: first = 14 and count = 4 try 14, 15, 0, 1.
		std::size_t offset = (first + i) % 16;
		std::unique_ptr<char[]> block(new char[offset + bytes.size()]);
		std::unique_ptr<char[]> def(new char[room]);
		std::memcpy(block.get() + offset, bytes.data(), bytes.size());
		std::memset(def.get(), fill, room);
		check(call(entry, heap_copy, offset, block.get() + offset, def.get(), room), heap_copy, offset);
	}
	return got;
}
