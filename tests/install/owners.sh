# SPDX-License-Identifier: MIT
# Sourced by run.sh and owners_test.sh.
# shellcheck shell=sh

# foreign_owners PATH: reads what `dpkg -S PATH` prints and writes each
# owner that is not one of this library's own packages, one a line.  dpkg
# names a path's owners as "pkg[:arch], pkg[:arch]: PATH"; a Multi-Arch:
# same package installed for two architectures is listed once for each.
# Its "diversion by PKG from: A" and "to: B" lines say that a package's A
# is installed as B.  Where PATH is A, its owners are on a line of their
# own; where PATH is B, nothing names the package whose file is there, so
# the diversion itself is written, unless it is this library's own.  A line
# of any other form is an error, so that a change of dpkg's output cannot
# pass unseen (dpkg must run in the C locale: the diversion lines are
# translated).
foreign_owners() {
	path=$1 awk '
	NF == 0 { next }
	/^(local diversion|diversion by [^ ]+) from: / { from = substr($0, index($0, ": ") + 2); next }
	/^(local diversion|diversion by [^ ]+) to: / {
		by = $1 == "local" ? "local" : $3
		if (substr($0, index($0, ": ") + 2) == ENVIRON["path"] && by != "libcurses1" && by != "libcurses-dev")
			print "the package of " from " (diverted here " (by == "local" ? "locally" : "by " by) ")"
		next
	}
	{
		i = index($0, ": ")
		n = i ? split(substr($0, 1, i - 1), owner, ", ") : 0
		if (n == 0) { print "unparsed dpkg -S line: " $0 > "/dev/stderr"; bad = 1; next }
		for (k = 1; k <= n; k++) {
			if (owner[k] !~ /^[a-z0-9][a-z0-9+.-]+(:[a-z0-9-]+)?$/) {
				print "unparsed owner \"" owner[k] "\" in: " $0 > "/dev/stderr"; bad = 1; continue
			}
			name = owner[k]
			sub(/:.*/, "", name)
			if (name != "libcurses1" && name != "libcurses-dev")
				print owner[k]
		}
	}
	END { exit bad }'
}
