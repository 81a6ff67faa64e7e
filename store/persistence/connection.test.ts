// The page loads a database once: a second load would replace its pool.

import { afterEach, expect, it, vi } from "vitest";
import { installFakeShell, removeFakeShell } from "./testing/fakeShell";

afterEach(removeFakeShell);

it("loads a URL once until the page closes it, and again after a failed load", async () => {
  vi.resetModules();
  const { closeAllDatabases, closeDatabase, openDatabase } = await import("./connection");
  let failLoad = true;
  const calls = installFakeShell({
    "plugin:sql|load": (args) => {
      if (failLoad) throw "磁盘不可用";
      return args.db;
    },
    "plugin:sql|close": () => true,
  });
  const loads = () => calls.filter((call) => call.cmd === "plugin:sql|load").length;

  await expect(openDatabase("sqlite:a.db")).rejects.toBe("磁盘不可用");
  failLoad = false;
  await Promise.all([openDatabase("sqlite:a.db"), openDatabase("sqlite:a.db")]);
  await openDatabase("sqlite:a.db");
  expect(loads()).toBe(2);
  await openDatabase("sqlite:b.db");
  expect(loads()).toBe(3);

  await closeDatabase("sqlite:a.db");
  await openDatabase("sqlite:a.db");
  await openDatabase("sqlite:b.db");
  expect(loads()).toBe(4);
  await closeAllDatabases();
  await openDatabase("sqlite:b.db");
  expect(loads()).toBe(5);
});
