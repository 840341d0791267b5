#!/bin/sh
# chess on an 80x30 terminal (a detached tmux session) while it saves a
# position over an existing file:
# - a signal that arrives during the save (fsync held by the preloaded shim)
#   ends the program with 128 + the signal, gives the terminal back as it was
#   and leaves the old file and no temporary file; a fault signal sent from
#   outside (SIGABRT, SIGSEGV, ...) ends it by that signal itself, as the
#   shell's 128 + the signal shows;
# - under a file-size limit the save fails with the file layer's message and
#   the game goes on until the command x.
# Usage: signal_check.sh CHESS PAUSE-FSYNC-SHIM WORK-FOLDER
set -u
chess=$1 shim=$2 work=$3
fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/../support/tmux.sh"

# Whether the screen, kept in screen.txt, shows $1.
shown() { pane >"$folder/screen.txt" && grep -q "$1" "$folder/screen.txt"; }

# Starts chess in folder with the shell words of $1 before it (environment,
# ulimit); the pane records the terminal modes before and after it.
start() {
  rm -rf "$folder" && mkdir -p "$folder" || exit 1
  printf 'old position' >"$folder/keep.pos"
  tmux_start 80 30 "$folder" \
    "stty -g >modes_before; ($1 exec env -u DISPLAY -u WAYLAND_DISPLAY '$chess' 2>errors.txt); echo \$? >status; stty -g >modes_after; sleep 60" ||
    fail "tmux did not start"
  eventually shown "Zug eingeben" || fail "chess did not start: $(cat "$folder/errors.txt" 2>/dev/null)"
}

# The terminal as before chess started: the modes, the main screen, a cursor.
expect_terminal_restored() {
  eventually [ -s "$folder/modes_after" ] || fail "$1: the pane did not go on after chess"
  cmp -s "$folder/modes_before" "$folder/modes_after" || fail "$1: the terminal modes were not restored"
  [ "$(tmux_cmd display -p '#{alternate_on}#{cursor_flag}')" = 01 ] ||
    fail "$1: the alternate screen or the hidden cursor is left"
}

for signal in USR1 USR2 ALRM VTALRM TERM ABRT SEGV BUS FPE ILL; do
  folder=$work/$signal
  start "ulimit -c 0; PAUSE_FSYNC_MARKER=$folder/fsync LD_PRELOAD='$shim' ASAN_OPTIONS=verify_asan_link_order=0"
  keys p Enter keep Enter
  eventually shown "berschreiben" || fail "$signal: no overwrite question"
  keys j
  eventually [ -s "$folder/fsync" ] || fail "$signal: the save did not reach fsync"
  ls -A "$folder" | grep -q '\.tmp' || fail "$signal: no temporary file during the save"
  kill -s "$signal" "$(cat "$folder/fsync")"
  eventually [ -s "$folder/status" ] || fail "$signal: chess did not end"
  status=$(cat "$folder/status")
  [ "$status" -gt 128 ] && [ "$(kill -l $((status - 128)))" = "$signal" ] || fail "$signal: status $status"
  expect_terminal_restored "$signal"
  [ "$(cat "$folder/keep.pos")" = "old position" ] || fail "$signal: the old file was changed"
  leftover=$(ls -A "$folder" | grep -v -x -e keep.pos -e fsync -e screen.txt -e errors.txt -e status \
    -e modes_before -e modes_after)
  [ -z "$leftover" ] || fail "$signal: files left: $leftover"
done

# Under a file-size limit of 0 blocks the first write fails with EFBIG.
folder=$work/limit
start "ulimit -f 0;"
keys p Enter keep Enter
eventually shown "berschreiben" || fail "limit: no overwrite question"
keys j
eventually shown "WrBin : a:keep.pos. Dos Error Code 39" || fail "limit: no message: $(cat "$folder/screen.txt")"
keys BSpace m Enter e2e4 Enter
eventually shown "SCHWARZ AM ZUG" || fail "limit: the game did not go on"
keys x Enter
eventually [ -s "$folder/status" ] || fail "limit: chess did not end after x"
[ "$(cat "$folder/status")" = 0 ] || fail "limit: status $(cat "$folder/status"): $(cat "$folder/errors.txt")"
expect_terminal_restored limit
[ "$(cat "$folder/keep.pos")" = "old position" ] || fail "limit: the old file was changed"
[ -z "$(ls -A "$folder" | grep '\.tmp')" ] || fail "limit: a temporary file is left"
echo "signals during a save and a file-size limit handled"
