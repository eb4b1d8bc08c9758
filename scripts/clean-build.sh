#!/usr/bin/env bash
# Removes build folders (`make clean`) but for the saved games the game keeps beside its program:
# slot1.sav .. slot5.sav (a file, or a link to a save elsewhere, which stays as it is) and what a
# save writes beside them (slotN.sav.*). A folder left with nothing else in it goes too.
set -euo pipefail

for folder in "$@"; do
  [ -d "$folder" ] || continue
  kept=()
  for entry in "$folder"/* "$folder"/.[!.]* "$folder"/..?*; do
    [ -e "$entry" ] || [ -L "$entry" ] || continue
    case "${entry##*/}" in
      slot[1-5].sav | slot[1-5].sav.*) kept+=("${entry##*/}") ;;
      *) rm -rf -- "$entry" ;;
    esac
  done
  if [ ${#kept[@]} -eq 0 ]; then
    rmdir -- "$folder"
  else
    echo "make clean: kept the saved games in $folder: ${kept[*]}"
  fi
done
