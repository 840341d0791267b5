// The page's service worker. The build puts the list of the page's files
// before this text: Site.version names the build, Site.first the files the
// first frame needs, Site.later the others, each [path, SHA-256]. The files
// of one build are kept in a cache of their own, filled only with bytes of
// that build; a new build fills a new cache and deletes the old one when it
// takes charge, so a page never mixes files of two builds.
"use strict";

const CachePrefix = "doschess-";
const CacheName = CachePrefix + Site.version;
const Hashes = new Map([...Site.first, ...Site.later]);
const Scope = new URL(self.registration.scope).pathname;

// The path of a request inside the page's folder; the folder is index.html.
function pathOf(url) {
  const path = url.pathname.startsWith(Scope) ? url.pathname.slice(Scope.length) : url.pathname;
  return path === "" ? "index.html" : path;
}

async function hashOf(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return [...digest].map((byte) => byte.toString(16).padStart(2, "0")).join("");
}

// The file of this build from the server, or null when the server has
// another build's bytes under its name.
async function download(path) {
  const response = await fetch(path, { cache: "no-cache" });
  if (!response.ok) throw new Error(path + ": " + response.status);
  const bytes = await response.arrayBuffer();
  if ((await hashOf(bytes)) !== Hashes.get(path)) return null;
  const type = response.headers.get("Content-Type");
  return new Response(bytes, { status: 200, headers: type ? { "Content-Type": type } : {} });
}

// Caches the files not cached yet, all downloads at once; false when the
// server has moved on to another build.
async function fill(files) {
  const cache = await caches.open(CacheName);
  const missing = [];
  for (const [path] of files) if (!(await cache.match(path))) missing.push(path);
  const responses = await Promise.all(missing.map(download));
  if (responses.includes(null)) return false;
  await Promise.all(missing.map((path, i) => cache.put(path, responses[i])));
  return true;
}

async function report(client) {
  const cache = await caches.open(CacheName);
  const cached = (await cache.keys()).length;
  if (client) client.postMessage({ type: "cache", version: Site.version, cached, total: Hashes.size });
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    fill(Site.first).then((complete) => {
      if (!complete) throw new Error("the server has another build");
    }),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith(CachePrefix) && name !== CacheName) await caches.delete(name);
      }
      await self.clients.claim();
    })(),
  );
});

self.addEventListener("message", (event) => {
  if (event.data === "take-charge") self.skipWaiting();
  if (event.data === "fill") {
    event.waitUntil(
      fill(Site.later)
        .then((complete) => complete || self.registration.update())
        .catch(() => {})
        .then(() => report(event.source)),
    );
  }
});

// The same response with the cross-origin isolation headers.
function isolated(response) {
  if (response.type === "opaque" || response.status === 0) return response;
  const headers = new Headers(response.headers);
  headers.set("Cross-Origin-Opener-Policy", "same-origin");
  headers.set("Cross-Origin-Embedder-Policy", "require-corp");
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

async function respond(request, path) {
  if (Hashes.has(path)) {
    const cache = await caches.open(CacheName);
    const cached = await cache.match(path);
    if (cached) return isolated(cached);
    const response = await download(path);
    if (response) {
      await cache.put(path, response.clone());
      return isolated(response);
    }
    // The server has a newer build: its worker will take charge.
    self.registration.update();
    return new Response("", { status: 503, statusText: "another build" });
  }
  return isolated(await fetch(request));
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== location.origin) return;
  event.respondWith(respond(request, pathOf(url)));
});
