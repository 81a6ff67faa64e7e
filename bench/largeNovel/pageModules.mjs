// The page's own TypeScript modules, loaded into the benchmark's process through Vite.
import { createServer } from "vite";

/** Loads the page's own modules into this process (TypeScript, through Vite). */
export async function withPageModules(work) {
  const server = await createServer({
    configFile: false,
    logLevel: "error",
    appType: "custom",
    server: { middlewareMode: true, hmr: false },
  });
  try {
    return await work((path) => server.ssrLoadModule(path));
  } finally {
    await server.close();
  }
}
