// What the window shows while the stored library is still being read (a long
// novel takes a while): the frame of the screen being opened, with no novel in
// it and nothing to act on, so that no other document ever stands where the
// author's belongs. Its line fades in only after a moment (main.css), so a
// quick start does not flash it.
import { LibraryBrand, LibraryHeading } from "./library/LibraryPage";
import type { Screen } from "./sections";

export function StartupLoading({ screen }: { screen: Screen }) {
  if (screen === "workspace")
    return (
      <div className="app-shell">
        <main className="main-stage">
          <p className="startup-loading" role="status">
            正在读取作品…
          </p>
        </main>
      </div>
    );
  return (
    <div className="library-page">
      <div className="library-inner">
        <header className="library-header">
          <LibraryBrand />
        </header>
        <section className="library-title">
          <LibraryHeading />
        </section>
        <p className="startup-loading" role="status">
          正在读取作品库…
        </p>
      </div>
    </div>
  );
}
