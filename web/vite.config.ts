import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import { fileURLToPath } from "node:url";

const repoRoot = fileURLToPath(new URL("..", import.meta.url));

// The page is compiled into the executable: relative asset names under /assets,
// no inline module preload polyfill (script-src allows only 'self').
export default defineConfig({
  root: fileURLToPath(new URL(".", import.meta.url)),
  base: "/",
  plugins: [react()],
  server: { port: 1420, strictPort: true, fs: { allow: [repoRoot] } },
  build: {
    outDir:
      process.env.INKMEADOW_WEB_OUT ?? fileURLToPath(new URL("../build/web-dist", import.meta.url)),
    emptyOutDir: true,
    modulePreload: { polyfill: false },
    assetsInlineLimit: 0,
    sourcemap: false,
  },
});
