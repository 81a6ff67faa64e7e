import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    environment: "happy-dom",
    include: ["{frame,store,gateway,engine,ui,io,backup,update,web}/**/*.test.{ts,tsx}"],
    restoreMocks: true,
  },
});
