#!/bin/sh
# man_pages_check.sh MANFOLDER INSTALLED: every page in the folder (the
# aliases included) is readable with man -l and gives no warning; after an
# installation into INSTALLED (when it exists) every alias still opens its
# page. Exit status 77 (skipped) without man.
folder=$1 installed=$2
command -v man >/dev/null 2>&1 || { echo "skipped: man is not installed"; exit 77; }
failures=0
check() {
  if ! MANWIDTH=80 man -l --warnings "$1" >page.txt 2>warnings.txt || [ -s warnings.txt ] ||
    ! grep -q "^NAME" page.txt; then
    echo "FAIL $1: $(cat warnings.txt)"
    failures=$((failures + 1))
  fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pages=$(realpath "$folder")
cd "$work" || exit 1
for page in "$pages"/*.6; do check "$page"; done
if [ -d "$installed/share/man/man6" ]; then
  for page in "$installed"/share/man/man6/*.6; do check "$page"; done
fi
[ "$failures" -eq 0 ] && echo "every page reads" || exit 1
