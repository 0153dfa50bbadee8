# SPDX-License-Identifier: MIT
# Sourced by run.sh and owners_test.sh.
# shellcheck shell=sh

# foreign_owners: reads what `dpkg -S PATH...` prints and writes each owner
# that is not one of this library's own packages, one a line.  dpkg names a
# path's owners as "pkg[:arch], pkg[:arch]: PATH"; a Multi-Arch: same
# package installed for two architectures is listed once for each.  Its
# "diversion by PKG from:|to:" lines say where a file is moved aside, not
# who owns it, and are passed over.  A line of any other form is an error,
# so that a change of dpkg's output cannot pass unseen.
foreign_owners() {
	awk '
	NF == 0 { next }
	/^(local diversion|diversion by [^ ]+) (from|to): / { next }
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
