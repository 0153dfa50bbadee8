#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds Debian packages from this tree as a distribution would: packs the
# tree's own files as the upstream tarball in out/deb/NAME, unpacks it, adds
# packaging/debian as its debian/ and runs dpkg-buildpackage there, for the
# source package and the binary ones (DEB_BUILD_OPTIONS,
# DEB_BUILD_MAINT_OPTIONS and the rest come from the environment).  Then
# lintian, at every level, must report nothing that an override does not
# explain, beside what that lintian does not know yet of what the packaging
# follows, and the packages must hold what they should, built for the
# architecture asked for, in the directories that libcurses-dev's
# description names, the source's $Id$ string in the debug symbols alone.
# The build's log, in out/deb/NAME/build.log, must pass blhc, every link
# binding at once, and hold no warning of dpkg-shlibdeps or dpkg-gencontrol.
#   packaging/deb.sh NAME [DPKG-BUILDPACKAGE-OPTION...]
set -eu
cd "$(dirname "$0")/.."
fail() {
	echo "FAIL: $*" >&2
	exit 1
}
name=$1
shift

version=$(sed -n 's/^  VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)
debian_version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
[ "${debian_version%-*}" = "$version" ] ||
	fail "packaging/debian/changelog is at $debian_version, the project at $version"

work=out/deb/$name
tree=$work/libcurses-$version
rm -rf "$work"
mkdir -p "$work"

# The upstream tarball holds the tree's own files: in a checkout those git
# tracks, as they are in the work tree; in an unpacked release every file
# but out/ and the other build directories that .gitignore names.  Its
# bytes depend on the files alone: each file's mode is 0644, or 0755 where
# it is executable, whatever the umask gave the files.
orig=$work/libcurses_$version.orig.tar.xz
epoch=$(dpkg-parsechangelog -l packaging/debian/changelog -S Timestamp)
own_files() {
	if [ -e .git ]; then
		git ls-files -z --cached
	else
		# shellcheck disable=SC2046
		find . -path ./out -prune $(sed -n 's|^/\([^*?[/]*\)/*$|-o -path ./\1 -prune|p' .gitignore 2>/dev/null) \
			-o ! -type d -printf '%P\0'
	fi
}
own_files >"$work/found" || fail "cannot list the tree's files"
# tar keeps a list's order, and find's is the file system's.
files=$PWD/$work/files
LC_ALL=C sort -z "$work/found" >"$files"
# pack DIR ARCHIVE [WRAPPER...]: the listed files, from DIR, as the upstream
# tarball; tar runs under WRAPPER, if any.
pack() {
	pack_dir=$1 pack_out=$2
	shift 2
	(cd "$pack_dir" && LC_ALL=C "$@" tar --null -T "$files" --mtime="@$epoch" --owner=0 --group=0 \
		--numeric-owner --mode=a=rX,u+w --format=gnu --transform "s|^|libcurses-$version/|S" -cf -) >"$pack_out.tar" ||
		fail "cannot pack the files of $pack_dir"
	xz -c "$pack_out.tar" >"$pack_out"
	rm "$pack_out.tar"
}
pack . "$orig"
# The same files copied elsewhere, with other times, modes and owners, give
# the same bytes.  Each copy's mode has every bit flipped but the owner's
# read bit and those that tell whether the file is executable (the owner's
# execute bit, and the others' where the owner's is clear), so that it
# differs from the original's whatever umask gave either.
copy=$work/copy
mkdir "$copy"
xargs -0 cp -P --parents -t "$copy" <"$files" || fail "cannot copy the tree's files"
find "$copy" -exec touch -h -d @86400 {} +
# shellcheck disable=SC2016
find "$copy" -type f -exec perl -e 'for (@ARGV) {
	my @stat = stat or die "cannot stat $_: $!\n";
	my $mode = $stat[2] & 07777;
	chmod $mode ^ ($mode & 0100 ? 07277 : 07266), $_ or die "cannot chmod $_: $!\n" }' {} + ||
	fail "cannot change the modes of the copy"
fakeroot -s "$PWD/$work/owners" chown -R 4321:4321 "$copy"
pack "$copy" "$PWD/$work/copy.tar.xz" fakeroot -i "$PWD/$work/owners" --
cmp "$orig" "$work/copy.tar.xz" || fail "the upstream tarball's bytes depend on more than its files"
echo "the upstream tarball is the same from a copy with other times, modes and owners"
rm -rf "$work/found" "$files" "$copy" "$work/copy.tar.xz" "$work/owners"
tar -xf "$orig" -C "$work"
# debian/ goes into the source package with the same modes, whatever the
# umask gave the checkout.
cp -R packaging/debian "$tree/debian"
chmod -R a=rX,u+w "$tree/debian"

# The build's log, headed as sbuild heads one.  blhc takes a progress line
# for a build that hides its commands unless the command follows within a
# window that it widens for the parallelism it reads in that header; but
# dpkg-buildpackage builds in parallel where the header names none (-J auto),
# so debian/rules groups make's output by target, each command right after
# its progress line, whatever the parallelism.
log=$work/build.log
echo "DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-}" >"$log"
# The tools' messages are read below, so they are the C locale's.
built=0
(cd "$tree" && LC_ALL=C.UTF-8 LANGUAGE='' dpkg-buildpackage -us -uc "$@") >>"$log" 2>&1 || built=$?
cat "$log"
[ "$built" = 0 ] || fail "dpkg-buildpackage failed"
# What dpkg-shlibdeps finds in the binaries and dpkg-gencontrol of the
# substitution variables (${shlibs:Depends}, which the library leaves empty)
# draws no warning.
warned=$(LC_ALL=C grep -E '^(dpkg-shlibdeps|dpkg-gencontrol|dh_shlibdeps|dh_gencontrol): warning: ' "$log") &&
	fail "the packages' dependencies and fields draw warnings: $warned"
# debian/rules asks for hardening=+all before whatever DEB_BUILD_MAINT_OPTIONS
# a builder gives, so every link has -z now; blhc looks for it only where
# one link has it unless told to.
blhc --bindnow "$log" || fail "blhc reports the above in $log"

# The host architecture as dpkg-buildpackage reads it: -aARCH, -a ARCH,
# --host-arch=ARCH or --host-arch ARCH (-ap is another option).
host=$(dpkg-architecture -qDEB_HOST_ARCH)
arch_next=
for opt in "$@"; do
	if [ -n "$arch_next" ]; then
		host=$opt arch_next=
		continue
	fi
	case $opt in
	-ap) ;;
	-a | --host-arch) arch_next=1 ;;
	--host-arch=*) host=${opt#--host-arch=} ;;
	-a*) host=${opt#-a} ;;
	esac
done
changes=$work/libcurses_${debian_version}_$host.changes
[ -f "$changes" ] || fail "no $changes"

# The packaging follows unstable's policy, dpkg and debhelper.  An older
# lintian warns of some of that only because it does not know it yet: what
# it knows is read from its own data, and the hints it gives for that alone
# are let through by tag and context, each with its reason, while any other
# hint fails the build (packaging/README.md).
. packaging/lintian.sh
lintian_version=$(lintian --print-version)
LC_ALL=C lintian-explain-tags --list-tags >"$work/lintian-tags" || fail "cannot list lintian's tags"
unknown=$(lintian_unknown /usr/share/lintian/data "$work/lintian-tags" "$tree/debian/control") ||
	fail "cannot tell what lintian $lintian_version knows"
tab=$(printf '\t')
# nodoc, the build option or the build profile (-Pnodoc, which dh takes
# for the option), leaves the example out of libcurses-dev as asked, and
# lintian says so of the source's examples/.  The .changes names the
# profiles the packages were built for.
profiles=$(sed -n 's/^Built-For-Profiles: //p' "$changes")
case " ${DEB_BUILD_OPTIONS-} $profiles " in
*" nodoc "*) nodoc=1 ;;
*) nodoc= ;;
esac
[ -z "$nodoc" ] || unknown=$(printf '%s\n%s\t%s' "$unknown" 'package-does-not-install-examples \[examples/\]' \
	"gives package-does-not-install-examples under nodoc, which leaves the example out as asked: let through")
allowed=$(printf '%s\n' "$unknown" | cut -f 1)
printf '%s\n' "$unknown" | while IFS=$tab read -r ere reason; do
	[ -z "$ere" ] || echo "lintian $lintian_version $reason"
done
linted=0
LC_ALL=C lintian --display-level ">=pedantic" --display-experimental --fail-on error,warning,info,pedantic,experimental \
	"$changes" >"$work/lintian.log" || linted=$?
cat "$work/lintian.log"
why=$(lintian_judge "$linted" "$work/lintian.log" "$allowed") || fail "$why"
[ "$linted" = 0 ] || echo "lintian reports nothing but what is let through above"

multiarch=$(dpkg-architecture -a"$host" -qDEB_HOST_MULTIARCH 2>/dev/null)
machine=$(dpkg-architecture -a"$host" -qDEB_HOST_GNU_CPU 2>/dev/null)
for package in libcurses1 libcurses-dev; do
	deb=$work/${package}_${debian_version}_$host.deb
	[ -f "$deb" ] || fail "no $deb"
	echo "$package:"
	dpkg-deb -c "$deb" | awk '{ print "  " $6 ($7 ? " " $7 " " $8 : "") }'
	dpkg-deb -x "$deb" "$work/$package"
done
lib=$work/libcurses1/usr/lib/$multiarch
[ -f "$lib/libcurses.so.$version" ] || fail "libcurses1 lacks usr/lib/$multiarch/libcurses.so.$version"
[ -f "$work/libcurses-dev/usr/include/libcurses/curses.h" ] || fail "libcurses-dev lacks usr/include/libcurses/curses.h"
[ -L "$work/libcurses-dev/usr/lib/$multiarch/libcurses/libcurses.so" ] ||
	fail "libcurses-dev lacks the link usr/lib/$multiarch/libcurses/libcurses.so"
# libcurses-dev's description says where its files go: each directory it
# names (<multiarch> for the architecture's) holds some of them directly,
# and each of them is in one it names, but the package's copyright and
# changelogs in its documentation directory; under nodoc, the examples'
# directory is not made.
dev=$work/libcurses-dev
named=$(dpkg-deb -f "$work/libcurses-dev_${debian_version}_$host.deb" Description |
	LC_ALL=C grep -o '/usr/[^ ,;:()]*' | sed "s|<multiarch>|$multiarch|; s|\.$||" | LC_ALL=C sort -u)
[ -n "$named" ] || fail "libcurses-dev's description names no directory"
for dir in $named; do
	[ -z "$nodoc" ] || [ "$dir" != /usr/share/doc/libcurses-dev/examples ] || continue
	[ -n "$(find "$dev$dir" -mindepth 1 -maxdepth 1 ! -type d 2>/dev/null)" ] ||
		fail "libcurses-dev's description names $dir, which holds none of its files"
done
unnamed=$(find "$dev" ! -type d -printf '/%P\n' | while read -r file; do
	case ${file%/*} in
	/usr/share/doc/libcurses-dev) ;;
	*) printf '%s\n' "$named" | grep -qxF -e "${file%/*}" || echo "$file" ;;
	esac
done)
[ -z "$unnamed" ] || fail "libcurses-dev's description names no directory for $unnamed"
echo "libcurses-dev's description names the directories of its files:"
printf '  %s\n' $named
echo "readelf -h: $(readelf -h "$lib/libcurses.so.$version" | grep Machine)"
# The ELF machine names differ from the GNU ones in case and spelling; each
# is the last word of readelf's line ("Advanced Micro Devices X86-64").
case $machine in
x86_64) want='X86-64' ;;
aarch64) want='AArch64' ;;
arm) want='ARM' ;;
*) want= ;;
esac
[ -z "$want" ] || LC_ALL=C readelf -h "$lib/libcurses.so.$version" | grep -q "^ *Machine:.* $want\$" ||
	fail "libcurses.so.$version is not built for $host"
# dh_strip takes .comment, and with it the source's $Id$ string, from the
# shared library and the archive; the debug symbols keep it, for the shared
# library.
id=$(grep -o '\$Id: [^$]*\$' "$tree/lib/libcurses/fullname.cpp" | head -n 1)
[ -n "$id" ] || fail "lib/libcurses/fullname.cpp carries no \$Id\$ string"
case " ${DEB_BUILD_OPTIONS:-} " in
*" nostrip "* | *" noautodbgsym "*)
	echo "DEB_BUILD_OPTIONS: nothing stripped or no debug symbols package; where $id is kept not checked"
	;;
*)
	for package in libcurses1 libcurses-dev; do
		held=$(LC_ALL=C grep -rlaF -e "$id" "$work/$package" || true)
		[ -z "$held" ] || fail "$package keeps $id in $held"
	done
	dbgsym=$work/libcurses1-dbgsym_${debian_version}_$host.deb
	[ -f "$dbgsym" ] || fail "no $dbgsym"
	dpkg-deb -x "$dbgsym" "$work/libcurses1-dbgsym"
	# shellcheck disable=SC2016
	kept=$(find "$work/libcurses1-dbgsym/usr/lib/debug" -type f -name '*.debug' \
		-exec sh -c 'LC_ALL=C readelf -p .comment "$1" 2>/dev/null | grep -qF -e "$2"' sh {} "$id" \; -print | wc -l)
	[ "$kept" = 1 ] || fail "libcurses1-dbgsym has $id in $kept debug files, not in the shared library's alone"
	echo "$id: in libcurses1-dbgsym alone"
	;;
esac
echo "packages for $host in $work"
