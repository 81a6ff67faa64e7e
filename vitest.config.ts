import { existsSync } from "node:fs";
import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    environment: "happy-dom",
    include: ["{frame,store,gateway,engine,ui,io,backup,update,web}/**/*.test.{ts,tsx}"],
    restoreMocks: true,
    // Tests that store through the real SQL bridge create and migrate a
    // database each; on a busy machine their fsyncs queue behind every other
    // writer's for seconds. Their temporary folders live in memory where the
    // system has a tmpfs for it (still real SQLite files).
    env: existsSync("/dev/shm") ? { TMPDIR: "/dev/shm" } : {},
    // The machine is shared by several builds at once; a page test that renders
    // the whole application can take several seconds under that load. Speed
    // goals live in bench/, never here. Hooks get the same allowance: a
    // `beforeAll` that renders the application is as slow as a test that does.
    testTimeout: 30_000,
    hookTimeout: 30_000,
    setupFiles: ["./vitest.setup.ts"],
    // INKMEADOW_JOBS caps the worker count as it caps compiles.
    maxWorkers: process.env.INKMEADOW_JOBS ? Number(process.env.INKMEADOW_JOBS) : undefined,
    // The page's benchmarks only: the window benchmarks (`*.window.mjs`,
    // `bench/window/*.bench.mjs`) drive the real program and run under
    // e2e/run.sh.
    benchmark: { include: ["bench/**/*.bench.{ts,tsx}"] },
  },
});
