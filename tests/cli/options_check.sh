#!/bin/sh
# options_check.sh TOOL...: for each tool, --help and --version answer on the
# standard output with status 0 and nothing on the standard error; an unknown
# option, a missing argument and options after "--" give status 2 and the
# usage on the standard error only.
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
out=$scratch/out
err=$scratch/err

fail() {
  echo "FAIL $1: $2"
  failures=$((failures + 1))
}

# expect NAME STATUS STREAM PATTERN TOOL ARGS...: STREAM (out or err) holds
# PATTERN, the other stream is empty.
expect() {
  label=$1 status=$2 stream=$3 pattern=$4
  shift 4
  "$@" >"$out" 2>"$err" </dev/null
  got=$?
  [ "$got" -eq "$status" ] || fail "$label" "status $got, expected $status"
  if [ "$stream" = out ]; then full=$out empty=$err; else full=$err empty=$out; fi
  grep -q -- "$pattern" "$full" || fail "$label" "no '$pattern' on std$stream: $(cat "$full")"
  [ ! -s "$empty" ] || fail "$label" "unexpected output: $(cat "$empty")"
}

for tool in "$@"; do
  name=$(basename "$tool")
  expect "$name --help" 0 out "^usage: $name " "$tool" --help
  expect "$name -h" 0 out "^usage: $name " "$tool" -h
  expect "$name --version" 0 out "^$name [0-9][0-9.]*\$" "$tool" --version
  expect "$name --help after an argument" 0 out "^usage: $name " "$tool" some-file --help
  expect "$name --bogus" 2 err "^usage: $name " "$tool" --bogus
  expect "$name -x" 2 err "unknown option '-x'" "$tool" -x
  expect "$name without arguments" 2 err "^usage: $name " "$tool"
  expect "$name -- --help" 2 err "^usage: $name " "$tool" -- --help extra1 extra2
done

[ "$failures" -eq 0 ] && echo "all options answered" || exit 1
