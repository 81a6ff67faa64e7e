import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    environment: "happy-dom",
    include: ["{frame,store,gateway,engine,ui,io,backup,update,web}/**/*.test.{ts,tsx}"],
    restoreMocks: true,
    // The machine is shared by several builds at once; a page test that renders
    // the whole application can take several seconds under that load. Speed
    // goals live in bench/, never here.
    testTimeout: 30_000,
    // INKMEADOW_JOBS caps the worker count as it caps compiles.
    maxWorkers: process.env.INKMEADOW_JOBS ? Number(process.env.INKMEADOW_JOBS) : undefined,
  },
});
