#!/usr/bin/env bash
# `make clean` removes the build folders but keeps the saved games beside the program: the five
# slots (a link among them, kept as a link), what a save writes beside a slot, and nothing else.
# usage: make_clean.sh <source folder> <scratch folder>
set -euo pipefail
src=$1
out=$2
rm -rf "$out"
mkdir -p "$out/elsewhere"
build=$out/build
asan=$out/build-asan
fail() {
  echo "make_clean: $*" >&2
  exit 1
}

mkdir -p "$build/data" "$build/.setup" "$build/tests-bin" "$asan/data"
echo scenario > "$build/data/evrasia.scn"
touch "$build/gravmark" "$build/.ninja_log" "$build/.setup/deps-all" "$build/slot6.sav" \
  "$build/slot1.savx" "$asan/gravmark"
echo one > "$build/slot1.sav"
echo five > "$build/slot5.sav"
echo backup > "$build/slot1.sav.backup.tmp"
echo away > "$out/elsewhere/war.sav"
ln -s "$out/elsewhere/war.sav" "$build/slot3.sav"
echo asan > "$asan/slot2.sav"

said=$(make -s -C "$src" clean BUILD="$build" ASAN_BUILD="$asan")

[ "$(cat "$build/slot1.sav")" = one ] || fail "slot1.sav lost"
[ "$(cat "$build/slot5.sav")" = five ] || fail "slot5.sav lost"
[ "$(cat "$build/slot1.sav.backup.tmp")" = backup ] || fail "slot1.sav.backup.tmp lost"
[ -L "$build/slot3.sav" ] && [ "$(cat "$build/slot3.sav")" = away ] || fail "slot3.sav's link lost"
[ "$(cat "$asan/slot2.sav")" = asan ] || fail "the sanitizer build's slot2.sav lost"
left=$(cd "$build" && ls -A | sort | tr '\n' ' ')
[ "$left" = "slot1.sav slot1.sav.backup.tmp slot3.sav slot5.sav " ] || fail "left in build: $left"
[ "$(ls -A "$asan")" = slot2.sav ] || fail "left in build-asan: $(ls -A "$asan")"
case "$said" in
  *"kept the saved games in $build: "*slot1.sav*) ;;
  *) fail "make clean did not say what it kept: $said" ;;
esac

# With no save left, the folders go whole; a second clean finds nothing to do.
rm "$build"/slot* "$asan/slot2.sav"
make -s -C "$src" clean BUILD="$build" ASAN_BUILD="$asan" > /dev/null
[ ! -e "$build" ] && [ ! -e "$asan" ] || fail "an empty build folder stayed"
make -s -C "$src" clean BUILD="$build" ASAN_BUILD="$asan" > /dev/null
[ "$(cat "$out/elsewhere/war.sav")" = away ] || fail "the save a link pointed to changed"
echo "make_clean: the saved games stay"
