// Serves what the app has stored (see store.js), so that it starts with no network.

/** The entry page comes from the network when there is one: that is how a new build arrives. */
async function entryPage(request) {
  const stored = await caches.match(self.registration.scope);
  const fresh = fetch(request, { cache: "no-cache" });
  if (!stored) return fresh;
  const patience = new Promise((resolve) => setTimeout(resolve, 3000, stored));
  return Promise.race([fresh.then((response) => (response.status < 400 ? response : stored), () => stored), patience]);
}

self.addEventListener("install", () => self.skipWaiting());
self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));
self.addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.mode === "navigate") event.respondWith(entryPage(request));
  else if (request.method === "GET") event.respondWith(caches.match(request).then((stored) => stored ?? fetch(request)));
});
