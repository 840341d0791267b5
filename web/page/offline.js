// The page on any static host and offline. The page's service worker (sw.js,
// written by the build) keeps the files of one build in a cache of its own
// and adds the two cross-origin isolation headers that the shared memory
// needs to every response, so a server that sends no headers will do: the
// first visit reloads once, when the worker has taken charge.

export const Offline = {
  ReloadKey: "doschess-isolation-reload",
  registration: null,
  // A newer build has taken charge of this page's files: what this page has
  // not loaded yet would come from the other build, so it reloads instead.
  stale: false,
  // The worker's last report: { version, cached, total }.
  cache: null,
  // Called with a function that lets the waiting newer build take charge.
  onUpdate: null,
  // Called when a newer build has taken charge.
  onStale: null,

  // True when the page can run now; false when it reloads or cannot run
  // here, after problem(kind) has said why ("file" or "noIsolation").
  async prepare(problem, loading) {
    if (location.protocol === "file:") {
      problem("file");
      return false;
    }
    if (window.crossOriginIsolated) {
      sessionStorage.removeItem(this.ReloadKey);
      return true;
    }
    if (!("serviceWorker" in navigator) || !window.isSecureContext || sessionStorage.getItem(this.ReloadKey)) {
      sessionStorage.removeItem(this.ReloadKey);
      problem("noIsolation");
      return false;
    }
    loading(Texts.of("preparing"));
    sessionStorage.setItem(this.ReloadKey, "1");
    // A page loaded past the worker (a hard reload) only needs loading again.
    if (!navigator.serviceWorker.controller) {
      try {
        await this.register();
        await navigator.serviceWorker.ready;
      } catch (error) {
        console.warn("no service worker: " + error);
        problem("noIsolation");
        return false;
      }
    }
    location.reload();
    return false;
  },

  async register() {
    if (this.registration || !("serviceWorker" in navigator) || !window.isSecureContext) return;
    const hadController = Boolean(navigator.serviceWorker.controller);
    navigator.serviceWorker.addEventListener("message", (event) => {
      if (event.data && event.data.type === "cache") this.cache = event.data;
    });
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (!hadController) return;
      this.stale = true;
      if (this.onStale) this.onStale();
    });
    this.registration = await navigator.serviceWorker.register("sw.js", { updateViaCache: "none" });
    const waiting = (worker) => {
      if (navigator.serviceWorker.controller && this.onUpdate) this.onUpdate(() => worker.postMessage("take-charge"));
    };
    if (this.registration.waiting) waiting(this.registration.waiting);
    this.registration.addEventListener("updatefound", () => {
      const worker = this.registration.installing;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed") waiting(worker);
      });
    });
  },

  // Once the page runs: the worker caches the files the first frame did not
  // need (the endgame tables, the terminal widget).
  async complete() {
    try {
      await this.register();
      if (!this.registration) return;
      const worker = (await navigator.serviceWorker.ready).active;
      worker.postMessage("fill");
    } catch (error) {
      // Without the worker the page still runs, only not offline.
      console.warn("no offline copy: " + error);
    }
  },
};
