import { loadavg } from "node:os";
import { test } from "node:test";
import { typingProbe } from "./zzprobe7.mjs";
test("probe7", { timeout: 900_000 }, async () => {
  console.log(await typingProbe());
  console.log(`load ${loadavg()[0]}`);
});
