#!/usr/bin/env bash
# make clean on a scratch build folder (the Makefile's BUILD=...), holding an
# exported file and a PDF file beside the program, a note in a folder of the
# build's and a folder of the user's, and changed databases: these stay, byte
# for byte; the programs, the pictures, the help files and the rest of the
# build go.
set -uo pipefail
source=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tarno-clean.XXXXXX")
trap 'rm -rf -- "$scratch"' EXIT
build=$scratch/build
bin=$build/bin
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake -S "$source" -B "$build" >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; exit 1; }
cmake --build "$build" --target tarno_data >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; exit 1; }
for built in tarno_makedb images/TARNOdiag.svg HelpFiles/Calcs.rtf databases/Chemicals.mdb; do
    [ -f "$bin/$built" ] || { echo "the scratch build made no $built"; exit 1; }
done

user_files=(Sim1.csv "Lake Report.pdf" "-dash.csv" HelpFiles/mine.txt saved/deep/Sim2.csv
    databases/Chemicals.mdb databases/Environ.mdb)
mkdir -p "$bin/saved/deep"
printf 'Simulation ID,Sim1\r\n' >"$bin/Sim1.csv"
printf '%%PDF-1.4\n%%%%EOF\n' >"$bin/Lake Report.pdf"
printf 'a,b\r\n' >"$bin/-dash.csv"
printf 'a note\n' >"$bin/HelpFiles/mine.txt"
printf 'Simulation ID,Sim2\r\n' >"$bin/saved/deep/Sim2.csv"
printf 'a record the user added' >>"$bin/databases/Chemicals.mdb"
(cd "$bin" && sha256sum -- "${user_files[@]}") >"$scratch/before"

make -s -C "$source" clean BUILD="$build" >"$scratch/clean.log" 2>&1 || fail "make clean failed: $(cat "$scratch/clean.log")"
[ -s "$scratch/clean.log" ] && fail "make clean said: $(cat "$scratch/clean.log")"

(cd "$bin" && sha256sum -c --quiet "$scratch/before") || fail "a file of the user's changed or went"
for gone in tarno_makedb images HelpFiles/Calcs.rtf HelpFiles/General.rtf CMakeCache.txt \
    Makefile BuiltInBin.txt tools; do
    [ -e "$bin/$gone" ] || [ -e "$build/$gone" ] && fail "$gone was kept"
done
left=$( (cd "$bin" && find . -type f | sort) | tr '\n' ' ')
expected=$(printf './%s\n' "${user_files[@]}" | sort | tr '\n' ' ')
[ "$left" = "$expected" ] || fail "bin holds: $left; expected: $expected"
[ "$(ls -A "$build")" = bin ] || fail "the build folder holds: $(ls -A "$build")"
[ -z "$(ls -d "$build".kept.* 2>/dev/null)" ] || fail "a folder was left beside the build"

# a clean of what is left keeps it; a bin emptied by the user goes with the build
make -s -C "$source" clean BUILD="$build" >"$scratch/clean.log" 2>&1 || fail "a second make clean failed"
(cd "$bin" && sha256sum -c --quiet "$scratch/before") || fail "a second make clean lost a file"
rm -rf -- "${bin:?}"/*
make -s -C "$source" clean BUILD="$build" || fail "make clean of an empty bin failed"
[ -e "$build" ] && fail "the build folder stayed with nothing in it"

[ "$failures" -eq 0 ] && echo "make clean kept what the user saved"
exit $((failures > 0))
