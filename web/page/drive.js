// Drive A: of chess in the browser's storage (IndexedDB): one record per
// file, its bytes under its DOS name in lower case.
"use strict";

const Drive = {
  open() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open("doschess", 1);
      request.onupgradeneeded = () => request.result.createObjectStore("driveA");
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  },

  request(db, mode, work) {
    return new Promise((resolve, reject) => {
      const transaction = db.transaction("driveA", mode);
      const result = work(transaction.objectStore("driveA"));
      transaction.oncomplete = () => resolve(result && result.result);
      transaction.onerror = () => reject(transaction.error);
    });
  },

  // All files as a Map of name -> Uint8Array.
  async load(db) {
    const files = new Map();
    await new Promise((resolve, reject) => {
      const cursor = db.transaction("driveA").objectStore("driveA").openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) return resolve();
        files.set(at.key, new Uint8Array(at.value));
        at.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    });
    return files;
  },

  store(db, name, bytes) {
    return this.request(db, "readwrite", (store) => store.put(bytes, name));
  },

  remove(db, name) {
    return this.request(db, "readwrite", (store) => store.delete(name));
  },

  // The drive A: name of an uploaded file: an 8.3 DOS name of letters, digits
  // and _ - ending in .pos, .gam or .asc, in lower case; null when it is none.
  nameOf(fileName) {
    const name = fileName.toLowerCase();
    return /^[a-z0-9_\-äöü]{1,8}\.(pos|gam|asc)$/.test(name) ? name : null;
  },
};
