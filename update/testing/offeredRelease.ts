// The status of a check that found a signed release, as the page's tests answer it.
export const offeredRelease = {
  source: "online",
  configured: true,
  currentVersion: "1.4.5",
  latestVersion: "1.5.0",
  available: true,
  sha256: "A".repeat(64),
  size: 10,
  notes: null,
};
