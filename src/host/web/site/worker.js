// Starts the installed build (see store.js) with or without a network, and serves what it has stored.

self.addEventListener("install", () => self.skipWaiting());
self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));
self.addEventListener("fetch", (event) => {
  const { request } = event;
  // The page asks the network itself for what it has looked for in the store and not found.
  if (request.method !== "GET" || request.headers.has("Sporivex-Unstored")) return;
  // A newer build on the server takes over once the running one has stored it whole.
  const stored = request.mode === "navigate" ? caches.match(self.registration.scope) : caches.match(request);
  event.respondWith(stored.then((response) => response ?? fetch(request)));
});
