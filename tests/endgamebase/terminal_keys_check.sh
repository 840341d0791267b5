#!/bin/sh
# terminal_keys_check.sh ENDGAMEBASE: the program in a shell in tmux. A key of
# several bytes (a UTF-8 character, an escape sequence) is one key at "Beliebige
# Taste drücken" and at the menu, where it leaves nothing for the shell;
# Control-Z gives the shell its terminal settings back, and fg draws the screen
# anew (the answers echoed at the prompts included) and continues in the
# program's modes: a key without Enter at a key prompt, an echoed line at a
# square prompt. Exit status 77 (skipped) without tmux.
program=$(realpath "$1")
. "$(dirname "$0")/../support/tmux.sh"
cd "$tmux_folder" || exit 1
position() {
  keys e1 Enter
  keys e2 Enter
  keys e8 Enter
}
# redrawn LABEL TEXT: the visible screen shows, without its empty lines,
# exactly TEXT: what the program had shown, and nothing of the shell.
screen_is() { [ "$(pane | grep -v '^$')" = "$1" ]; }
redrawn() {
  eventually screen_is "$2" && return 0
  fail "$1: after fg the screen shows:"
  pane | grep -v '^$'
}
header="Endspiel KBK
Abbrechen: ENTER statt Eingabe"
menu="                          ╔══════════════════════╗
                          ║ T R O V A N E   1.08 ║
                          ╚══════════════════════╝
                         Analysiert KBK bis zum Matt
                           bzw. bis zur Umwandlung
                                  (1) KBK
                                  (2) KDK
                                  (3) KTK
                                (4) Beenden
                      Entsprechende Zifferntaste drücken"

tmux_shell 100 40
keys "stty -a >before.txt; '$program'; echo ended" Enter
wait_count 1 "Zifferntaste"
keys 1
wait_count 1 "nig auf Feld:"
position
wait_count 1 "eingeben:"
keys Enter
wait_count 1 "Beliebige Taste"

# Control-Z at a key prompt, the settings seen by the shell, fg, then a key
# without Enter starts the next analysis.
keys C-z
wait_count 1 "Stopped"
keys "stty -a >stopped.txt; cmp -s before.txt stopped.txt && echo settings-restored" Enter
wait_count 2 "settings-restored"
keys fg Enter
redrawn "at a key prompt" "$header
Weißer König auf Feld: e1
Weißer Bauer auf Feld: e2
Schwarzer König auf Feld: e8
Stellung: wKe1 wBe2 sKe8
Matt in 22
Beste Züge: Kd2 Kf2
Umwandlung in 14
Beste Züge: Kd2 Kf2
Zug Nr.1 für Weiß eingeben:
Untersuchung abgebrochen
Beliebige Taste drücken"
keys x
wait_count 2 "nig auf Feld:"

# Control-Z at a square prompt after the first answer; after fg the screen
# is drawn anew and the next line is echoed and accepted.
keys e1 Enter
wait_count 2 "Bauer auf Feld:"
keys C-z
wait_count 2 "Stopped"
keys fg Enter
redrawn "at a square prompt" "$header
Weißer König auf Feld: e1
Weißer Bauer auf Feld:"
keys e2 Enter
keys e8 Enter
wait_count 2 "Stellung: wKe1 wBe2 sKe8"
keys Enter

# Keys of several bytes at "Beliebige Taste drücken".
count=2
for key in ä Up F5 C-Right; do
  wait_count "$((count - 1))" "Beliebige Taste"
  if [ "$key" = ä ]; then keys -l "$key"; else keys "$key"; fi
  position
  count=$((count + 1))
  wait_count "$count" "Stellung: wKe1 wBe2 sKe8"
  keys Enter
done
wait_count "$((count - 1))" "Beliebige Taste"
keys x
wait_count 1 "Abbrechen: ENTER"
keys Enter
wait_count 2 "Zifferntaste"

# At the menu ä ends the program; nothing of it reaches the shell.
keys -l ä
wait_count 1 "^ended"
keys "echo \"[\$(cat)]\"" Enter
sleep 0.3
keys C-d
wait_count 1 '^\[\]$'
keys "stty -a >after.txt; cmp -s before.txt after.txt && echo settings-kept" Enter
wait_count 2 "settings-kept"

# Under a parent in its process group (as make starts it): Control-Z at the
# menu, fg, and a key without Enter still chooses.
keys clear Enter
sleep 0.3
tmux_cmd clear-history
keys "sh -c \"'$program'; echo inner-ended\"" Enter
wait_count 1 "Zifferntaste"
keys C-z
wait_count 1 "Stopped"
keys "stty -a >stopped.txt; cmp -s before.txt stopped.txt && echo parent-settings-restored" Enter
wait_count 2 "parent-settings-restored"
keys fg Enter
redrawn "at the menu under a parent" "$menu"
keys 2
wait_count 1 "Endspiel KDK"
keys Enter
wait_count 1 "Zifferntaste"
keys 4
wait_count 1 "^inner-ended"
[ "$failures" -eq 0 ] && echo "keys, Control-Z and fg as expected" || exit 1
