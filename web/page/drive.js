// Drive A: of chess in the browser's storage (IndexedDB): one record per
// file, its bytes under its DOS name in lower case. All tabs of the page share
// it: each change is also sent to the other tabs (BroadcastChannel), which
// pass it on to their program at once.

export const Drive = {
  db: null,
  files: new Map(),
  tabs: null,
  persistAsked: false,
  // Called with (name, bytes) for a file another tab stored, (name, null) for
  // one it deleted.
  onOtherTab: null,

  // Opens the store and reads every file; on failure drive A: lasts as long
  // as the page.
  async open() {
    this.db = await new Promise((resolve, reject) => {
      const request = indexedDB.open("doschess", 1);
      request.onupgradeneeded = () => request.result.createObjectStore("driveA");
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    this.files = await this.load();
    if (window.BroadcastChannel) {
      this.tabs = new BroadcastChannel("doschess-drive");
      this.tabs.onmessage = (event) => {
        const { name, bytes } = event.data;
        if (bytes) this.files.set(name, bytes);
        else this.files.delete(name);
        if (this.onOtherTab) this.onOtherTab(name, bytes);
      };
    }
  },

  request(mode, work) {
    return new Promise((resolve, reject) => {
      const transaction = this.db.transaction("driveA", mode);
      work(transaction.objectStore("driveA"));
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
    });
  },

  // All stored files as a Map of name -> Uint8Array.
  async load() {
    const files = new Map();
    await new Promise((resolve, reject) => {
      const cursor = this.db.transaction("driveA").objectStore("driveA").openCursor();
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

  async store(name, bytes) {
    this.files.set(name, bytes);
    this.askToPersist();
    if (!this.db) return;
    await this.request("readwrite", (store) => store.put(bytes, name));
    if (this.tabs) this.tabs.postMessage({ name, bytes });
  },

  async remove(name) {
    this.files.delete(name);
    if (!this.db) return;
    await this.request("readwrite", (store) => store.delete(name));
    if (this.tabs) this.tabs.postMessage({ name, bytes: null });
  },

  // On the first file stored, asks the browser not to clear the store when it
  // runs short of room.
  askToPersist() {
    if (this.persistAsked || !navigator.storage || !navigator.storage.persist) return;
    this.persistAsked = true;
    navigator.storage.persisted().then((persisted) => persisted || navigator.storage.persist()).catch(() => {});
  },

  // The drive A: name of an uploaded file: an 8.3 name the program can type
  // (letters, digits, _ and -) ending in .pos, .gam or .asc, in lower case.
  // Returns { name } or { error } with the key of the text that says why not.
  nameOf(fileName) {
    const lower = fileName.toLowerCase();
    const dot = lower.lastIndexOf(".");
    if (dot < 0 || !["pos", "gam", "asc"].includes(lower.slice(dot + 1))) return { error: "badExtension" };
    const base = lower.slice(0, dot);
    if (!/^[a-z0-9_-]+$/.test(base)) return { error: "badName" };
    if (base.length > 8) return { error: "tooLong" };
    return { name: lower };
  },
};
