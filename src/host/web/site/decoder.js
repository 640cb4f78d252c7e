// Decodes pictures away from the page's own thread: shrinking a large one to the size shown takes long on a
// slow processor, and the page would stand still meanwhile.

self.addEventListener("message", async ({ data: { id, blob, resize } }) => {
  try {
    const bitmap = await createImageBitmap(blob, resize);
    self.postMessage({ id, bitmap }, [bitmap]);
  } catch (error) {
    self.postMessage({ id, error: error.message });
  }
});
