/** Adds a stylesheet link unless the page has it, and waits for it to load. */
export function loadStyleSheet(href: string, doc: Document = document): Promise<void> {
  const existing = Array.from(
    doc.head.querySelectorAll<HTMLLinkElement>('link[rel="stylesheet"]'),
  ).find((link) => link.href === new URL(href, doc.baseURI).href);
  if (existing) return Promise.resolve();
  return new Promise((resolve, reject) => {
    const link = doc.createElement("link");
    link.rel = "stylesheet";
    link.href = href;
    link.addEventListener("load", () => resolve());
    link.addEventListener("error", () => reject(new Error(`Unable to preload CSS for ${href}`)));
    doc.head.appendChild(link);
  });
}
