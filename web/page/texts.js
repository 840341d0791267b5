// The page's own words (its bar, messages and questions) in the browser's
// language: German when the browser prefers German, English otherwise. The
// programs keep their own German texts.
"use strict";

const Texts = {
  words: {
    en: {
      title: "chess and endgamebase",
      about: "chess plays on a 640\u00d7480 board, endgamebase browses the tables of king and pawn, queen or " +
        "rook against king.",
      drive: "Drive A:",
      download: "Download",
      upload: "Upload\u2026",
      remove: "Delete",
      keys: "On-screen keys",
      restart: "Start again",
      reload: "Reload",
      loading: (program) => "Loading " + program + "\u2026",
      loadingProgram: "Loading the program",
      preparing: "Preparing the page for this browser (it reloads once)\u2026",
      stored: (name) => name + " is on drive A:",
      removed: (name) => name + " was deleted from drive A:",
      replace: (name) => name + " is already on drive A:. Replace it?",
      confirmRemove: (name) => "Delete " + name + " from drive A:?",
      badExtension: (name) => name + ": drive A: takes only .pos, .gam and .asc files.",
      tooLong: (name) => name + ": the name before the dot has more than 8 characters, which the program cannot type.",
      badName: (name) => name + ": the program types names only of the letters a-z, the digits, _ and -.",
      tooLarge: (name) => name + " is too large.",
      notStored: (error) => "Drive A: is not kept by this browser: " + error,
      ended: (program) => program + " has ended; press a key or \u201cStart again\u201d.",
      crashed: (program, message) => program + " stopped: " + message,
      newVersion: "A new version of the page is ready.",
      // The words around the command and the address.
      fileUrl: ["This page has to be served over HTTP. In its folder run ", " and open ", "."],
      noIsolation: "This browser cannot give the page the shared memory it needs here. Serve it from " +
        "localhost or over HTTPS, or with the headers Cross-Origin-Opener-Policy: same-origin and " +
        "Cross-Origin-Embedder-Policy: require-corp (make serve sends them).",
    },
    de: {
      title: "chess und endgamebase",
      about: "chess spielt auf einem Brett von 640\u00d7480 Punkten, endgamebase zeigt die Tabellen von K\u00f6nig " +
        "und Bauer, Dame oder Turm gegen K\u00f6nig.",
      drive: "Laufwerk A:",
      download: "Herunterladen",
      upload: "Hochladen\u2026",
      remove: "L\u00f6schen",
      keys: "Tasten am Bildschirm",
      restart: "Neu starten",
      reload: "Neu laden",
      loading: (program) => program + " wird geladen\u2026",
      loadingProgram: "Das Programm wird geladen",
      preparing: "Die Seite wird f\u00fcr diesen Browser vorbereitet (sie l\u00e4dt einmal neu)\u2026",
      stored: (name) => name + " liegt auf Laufwerk A:",
      removed: (name) => name + " ist von Laufwerk A: gel\u00f6scht",
      replace: (name) => name + " liegt schon auf Laufwerk A:. Ersetzen?",
      confirmRemove: (name) => name + " von Laufwerk A: l\u00f6schen?",
      badExtension: (name) => name + ": Laufwerk A: nimmt nur .pos-, .gam- und .asc-Dateien.",
      tooLong: (name) => name + ": der Name vor dem Punkt hat mehr als 8 Zeichen, das Programm kann ihn nicht eingeben.",
      badName: (name) => name + ": das Programm gibt Namen nur aus den Buchstaben a-z, den Ziffern, _ und - ein.",
      tooLarge: (name) => name + " ist zu gro\u00df.",
      notStored: (error) => "Laufwerk A: wird in diesem Browser nicht gespeichert: " + error,
      ended: (program) => program + " ist beendet; eine Taste oder \u201eNeu starten\u201c startet es neu.",
      crashed: (program, message) => program + " ist abgebrochen: " + message,
      newVersion: "Eine neue Fassung der Seite liegt bereit.",
      fileUrl: ["Diese Seite muss \u00fcber HTTP kommen. In ihrem Ordner ", " ausf\u00fchren und ", " \u00f6ffnen."],
      noIsolation: "Dieser Browser gibt der Seite hier nicht den gemeinsamen Speicher, den sie braucht. " +
        "Sie l\u00e4uft von localhost, \u00fcber HTTPS oder mit den Kopfzeilen Cross-Origin-Opener-Policy: " +
        "same-origin und Cross-Origin-Embedder-Policy: require-corp (make serve sendet sie).",
    },
  },

  // "de" or "en", from the browser's preferred languages.
  language() {
    const first = (navigator.languages && navigator.languages[0]) || navigator.language || "en";
    return first.toLowerCase().startsWith("de") ? "de" : "en";
  },

  // The word of key; a function of the arguments where the text has parts.
  of(key, ...args) {
    const word = this.words[this.language()][key];
    return typeof word === "function" ? word(...args) : word;
  },

  // Fills every element with a data-text attribute.
  apply(root = document) {
    document.documentElement.lang = this.language();
    document.title = this.of("title");
    for (const element of root.querySelectorAll("[data-text]")) element.textContent = this.of(element.dataset.text);
  },
};
