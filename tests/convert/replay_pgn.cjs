// Replays every NAME.pgn of a folder with chess.js and compares the moves
// with NAME.moves (coordinate form), the notation with the movetext and the
// result with the final position.
'use strict';
const fs = require('fs');
const path = require('path');

const [modules, folder] = process.argv.slice(2);
const { Chess } = require(path.resolve(modules, 'chess.js'));

function movetext(pgn) {
  return pgn
    .split('\n')
    .filter((line) => !line.startsWith('['))
    .join(' ')
    .split(/\s+/)
    .filter((token) => token !== '' && !/^\d+\.+$/.test(token));
}

let failures = 0;
const games = fs.readdirSync(folder).filter((name) => name.endsWith('.pgn')).sort();
for (const file of games) {
  const name = file.slice(0, -4);
  const pgn = fs.readFileSync(path.join(folder, file), 'utf8');
  const expected = fs.readFileSync(path.join(folder, name + '.moves'), 'utf8').split('\n').filter(Boolean);
  const problems = [];
  const chess = new Chess();
  try {
    chess.loadPgn(pgn);
  } catch (error) {
    problems.push('chess.js refuses the PGN: ' + error.message);
  }
  if (problems.length === 0) {
    const history = chess.history({ verbose: true });
    const lan = history.map((move) => move.lan);
    if (lan.join(' ') !== expected.join(' ')) problems.push('moves ' + lan.join(' ') + ' instead of ' + expected.join(' '));
    const tokens = movetext(pgn);
    const result = tokens.pop();
    const san = history.map((move) => move.san);
    if (san.join(' ') !== tokens.join(' ')) problems.push('chess.js writes ' + san.join(' ') + ' for ' + tokens.join(' '));
    let ending = '*';
    if (chess.isCheckmate()) ending = chess.turn() === 'w' ? '0-1' : '1-0';
    else if (chess.isStalemate()) ending = '1/2-1/2';
    if (ending !== result) problems.push('result ' + result + ' where chess.js finds ' + ending);
  }
  if (problems.length > 0) {
    failures++;
    console.log('FAIL ' + name + ': ' + problems.join('; '));
  } else {
    console.log('ok ' + name + ' (' + expected.length + ' half-moves)');
  }
}
if (games.length === 0) {
  console.log('FAIL: no games');
  failures++;
}
process.exit(failures === 0 ? 0 : 1);
