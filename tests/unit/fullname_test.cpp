// SPDX-License-Identifier: MIT
#include <curses.h>

#ifndef LIBCURSES_CURSES_H
#error "another library's curses.h was found before this library's"
#endif

#include "harness.h"
#include "model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Every call goes through exercise, so a read or a write outside the
// contract faults the test, or is reported by the sanitizer or valgrind.
class Fullname : public ::testing::Test {
protected:
	outcome run(const std::string &entry, std::size_t first = 0, std::size_t count = 16)
	{
		return exercise(entries, names, entry, first, count);
	}

	guarded entries{4096};
	guarded names{4096};
};

struct example {
	const char *why;
	std::string entry;
	std::string name;
};

TEST_F(Fullname, YieldsTheLastNameOfTheNameField)
{
	const std::vector<example> examples = {
	    {"empty entry", "", ""},
	    {"entry opening with ':'", ":co#80|x|y:", ""},
	    {"one name, capabilities after", "vt100:co#80:li#24:", "vt100"},
	    {"one name, no ':' at all", "vt100", "vt100"},
	    {"three names", "d0|vt100|DEC VT100 (w/ advanced video):am:", "DEC VT100 (w/ advanced video)"},
	    {"'|' among the capabilities", "vt|x:am|bw:", "x"},
	    {"trailing '|' before ':'", "vt|:am:", "vt"},
	    {"trailing '|' at the end", "vt|", "vt"},
	    {"'||' before ':'", "vt||:am:", ""},
	    {"'||' at the end", "vt||", ""},
	    {"empty name in the middle", "vt||x:am:", "x"},
	    {"empty name at the start", "|vt:", "vt"},
	    {"only '|'", "|", ""},
	    {"only '|' bytes", "|||:am:", ""},
	    {"backslash before ':'", "vt|name\\:am:", "name\\"},
	    {"backslash before '|'", "vt|a\\|b:", "b"},
	    {"spaces kept as they are", "vt|  two  words :", "  two  words "},
	    {"bytes 0x01 and 0x80 to 0xff", "vt|\x01\x80\xa0\xe9\xfe\xff:", "\x01\x80\xa0\xe9\xfe\xff"},
	    {"NUL ends the field", std::string("vt|a\0|b:", 8), "a"},
	};
	for (const example &e : examples) {
		SCOPED_TRACE(e.why);
		outcome got = run(e.entry);
		ASSERT_EQ(got.disagreed, "");
		ASSERT_TRUE(got.terminated);
		EXPECT_EQ(got.name, e.name);
		EXPECT_TRUE(got.returned_def);
	}
}

TEST_F(Fullname, LeavesWhatALongerNameWroteBeyondTheResult)
{
	outcome got = run("a-very-long-first-name|vt:am:");
	EXPECT_EQ(got.disagreed, "");
	EXPECT_EQ(got.name, "vt");
	EXPECT_EQ(got.buffer, std::string("vt\0ery-long-first-name\0", 23));
}

TEST_F(Fullname, ClearsDefBeforeReadingTheEntry)
{
	char *buf = entries.place_back(std::string("vt100:", 7));
	EXPECT_EQ(fullname(buf, buf), buf);
	EXPECT_STREQ(buf, "");
	EXPECT_STREQ(buf + 1, "t100:");
}

// def may share memory with the entry where the routine never reads what it
// has stored: starting before bp, each store lands below the byte being
// read; starting past the byte that ends the name field, on nothing that is
// read at all.
TEST_F(Fullname, GivesTheNameWhereDefOverlapsNothingItStillReads)
{
	const std::vector<std::string> fields = {
	    "vt100|dec vt100", "a|bb|ccc:am:", "||x|", "long-first|s:co#80:"};
	for (const std::string &entry : fields) {
		SCOPED_TRACE(::testing::PrintToString(entry));
		const std::string name = model(entry);
		const std::size_t end = readable(entry).size(); // the name field and its ':' or NUL
		const std::size_t room = longest(entry) + 1;
		// def from 1 to room + 1 bytes before bp, the last of them overlapping
		// nothing.
		for (std::size_t before = 1; before <= room + 1; before++) {
			SCOPED_TRACE(before);
			char *buf = entries.place_back(std::string(before, unwritten) + entry + '\0');
			EXPECT_EQ(fullname(buf + before, buf), buf);
			EXPECT_EQ(std::string(buf), name);
		}
		// def on the byte right after the one that ends the name field, as a
		// caller appending the name to the entry would place it, and on the
		// capabilities further on, which the routine never reads.
		for (std::size_t after : {end, end + 1}) {
			SCOPED_TRACE(after);
			char *buf = entries.place_back(entry + '\0' + std::string(end + room + 1, unwritten));
			EXPECT_EQ(fullname(buf, buf + after), buf + after);
			EXPECT_EQ(std::string(buf + after), name);
			EXPECT_EQ(std::string(buf, end - 1), readable(entry).substr(0, end - 1));
		}
	}
}

// The fuzzer's seeds, each file an entry up to its first NUL, against the
// model, so that every build runs them and not the fuzz preset's alone.
TEST_F(Fullname, MatchesTheModelOnTheFuzzSeeds)
{
	std::size_t seeds = 0;
	for (const auto &file : std::filesystem::directory_iterator(LIBCURSES_FUZZ_SEEDS)) {
		std::ifstream in(file.path(), std::ios::binary);
		const std::string entry{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
		SCOPED_TRACE(file.path().filename().string());
		outcome got = run(entry);
		ASSERT_EQ(got.disagreed, "");
		ASSERT_TRUE(got.terminated);
		EXPECT_EQ(got.name, model(entry));
		EXPECT_EQ(got.buffer, written(entry, unwritten));
		EXPECT_TRUE(got.returned_def);
		seeds++;
	}
	EXPECT_GT(seeds, 0U) << "no seeds in " << LIBCURSES_FUZZ_SEEDS;
}

TEST_F(Fullname, MatchesTheModelOnEverySmallEntry)
{
	// One byte of each kind the routine must tell apart, and one of each it
	// must not.
	static const char alphabet[] = {'\0', ':', '|', '\\', 'a', '\xe9'};
	const std::size_t kinds = sizeof alphabet;
	const std::size_t most = 8;

	// Every entry of 0 to most bytes over the alphabet: for each length,
	// the entries of that length are numbered 0 to kinds^length - 1, and
	// byte i of an entry is digit i of its number written in base kinds.
	// Each entry gets one heap placement, the next offset in turn: two
	// million entries cover every offset many times over.
	std::size_t calls = 0;
	for (std::size_t length = 0, count = 1; length <= most; length++, count *= kinds) {
		std::string entry(length, alphabet[0]);
		for (std::size_t number = 0; number < count; number++) {
			for (std::size_t i = 0, rest = number; i < length; i++, rest /= kinds)
				entry[i] = alphabet[rest % kinds];
			outcome got = run(entry, calls++ % 16, 1);
			ASSERT_EQ(got.disagreed, "") << ::testing::PrintToString(entry);
			ASSERT_TRUE(got.terminated) << ::testing::PrintToString(entry);
			ASSERT_EQ(got.name, model(entry)) << ::testing::PrintToString(entry);
			ASSERT_EQ(got.buffer, written(entry, unwritten)) << ::testing::PrintToString(entry);
			ASSERT_TRUE(got.returned_def) << ::testing::PrintToString(entry);
		}
	}
}

}
