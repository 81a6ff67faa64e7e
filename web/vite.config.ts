import { defineConfig, type Plugin } from "vite";
import react from "@vitejs/plugin-react";
import { fileURLToPath } from "node:url";

const repoRoot = fileURLToPath(new URL("..", import.meta.url));

/**
 * The entry script imports the main module only when it runs; links in the
 * page's head let the web view fetch the main module, the chunks it imports and
 * its stylesheet while the entry script is still loading.
 */
function preloadMainModule(): Plugin {
  return {
    name: "inkmeadow-preload-main-module",
    apply: "build",
    transformIndexHtml: {
      order: "post",
      handler(_html, { bundle }) {
        const main = Object.values(bundle ?? {}).find(
          (output) =>
            output.type === "chunk" && output.facadeModuleId?.endsWith("/frame/boot/main.tsx"),
        );
        if (main?.type !== "chunk") throw new Error("the build has no main module chunk");
        const link = (attrs: Record<string, string | boolean>) => ({
          tag: "link",
          attrs: { ...attrs, crossorigin: true },
          injectTo: "head" as const,
        });
        return [
          ...[main.fileName, ...main.imports]
            // The entry script's own chunk has its script tag.
            .filter((file) => !(bundle?.[file]?.type === "chunk" && bundle[file].isEntry))
            .map((file) => link({ rel: "modulepreload", href: `/${file}` })),
          ...[...(main.viteMetadata?.importedCss ?? [])].map((file) =>
            link({ rel: "preload", as: "style", href: `/${file}` }),
          ),
        ];
      },
    },
  };
}

// The page is compiled into the executable: relative asset names under /assets,
// no inline module preload polyfill (script-src allows only 'self').
export default defineConfig({
  root: fileURLToPath(new URL(".", import.meta.url)),
  base: "/",
  plugins: [react(), preloadMainModule()],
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
