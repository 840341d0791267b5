// Drive A: beside the board: the list of its files, download, upload and
// deletion, and the mail of each change to the program's worker.
import { chess, chessStatus } from "./chess_view.js";
import { $ } from "./dom.js";
import { Drive } from "./drive.js";

export function listFiles() {
  const select = $("drive-files");
  const chosen = select.value;
  select.replaceChildren(...[...Drive.files.keys()].sort().map((name) => new Option(name, name)));
  if (Drive.files.has(chosen)) select.value = chosen;
}

function download() {
  const name = $("drive-files").value;
  const bytes = Drive.files.get(name);
  if (!bytes) return;
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// A change of drive A: for the program's folder; changes wait in the outbox
// until the worker's mailbox is free.
function mail(kind, name, bytes = new Uint8Array(0)) {
  chess.outbox.push({ kind, name, bytes });
  sendMail();
}

export function sendMail() {
  const channel = chess.channel;
  if (!chess.running || chess.outbox.length === 0) return;
  if (Atomics.load(channel.control, Channel.MAIL_STATE) !== 0) return;
  const { kind, name, bytes } = chess.outbox.shift();
  const encoded = new TextEncoder().encode(name);
  channel.mailName.set(encoded);
  channel.mail.set(bytes);
  Atomics.store(channel.control, Channel.MAIL_NAME, encoded.length);
  Atomics.store(channel.control, Channel.MAIL_SIZE, bytes.length);
  Atomics.store(channel.control, Channel.MAIL_STATE, kind);
  Channel.wake(channel);
}

async function upload(file) {
  const { name, error } = Drive.nameOf(file.name);
  if (error) {
    chessStatus(Texts.of(error, file.name));
    return;
  }
  if (file.size > Channel.MAIL_BYTES) {
    chessStatus(Texts.of("tooLarge", file.name));
    return;
  }
  if (Drive.files.has(name) && !window.confirm(Texts.of("replace", name))) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  await Drive.store(name, bytes);
  listFiles();
  $("drive-files").value = name;
  chess.announce.add(name);
  mail(Channel.MAIL_STORE, name, bytes);
}

async function removeFile() {
  const name = $("drive-files").value;
  if (!name || !window.confirm(Texts.of("confirmRemove", name))) return;
  await Drive.remove(name);
  listFiles();
  mail(Channel.MAIL_REMOVE, name);
  chessStatus(Texts.of("removed", name));
}

// The bar of drive A: below the board; changes of other tabs go to the
// program too.
export function setUpDriveBar() {
  $("drive-files").addEventListener("change", () => chess.canvas.focus());
  $("download").onclick = download;
  $("upload").onclick = () => $("upload-file").click();
  $("upload-file").onchange = (event) => {
    const file = event.target.files[0];
    event.target.value = "";
    if (file) upload(file);
    chess.canvas.focus();
  };
  $("remove").onclick = removeFile;
  Drive.onOtherTab = (name, bytes) => {
    listFiles();
    mail(bytes ? Channel.MAIL_STORE : Channel.MAIL_REMOVE, name, bytes || undefined);
  };
}
