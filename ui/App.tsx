import { DesktopTitleBar } from "../frame/DesktopTitleBar";

/**
 * Application root. Only the library screen's frame exists so far: the library,
 * the workspace sections and the saving of the workspace are not built yet.
 */
export function App() {
  return (
    <div className="app-frame">
      <DesktopTitleBar title="墨甸" />
      <main className="app-placeholder">
        <h1>墨甸</h1>
        <p>此页面尚未实现：书库、工作台与设置页面将在后续版本中提供。</p>
      </main>
    </div>
  );
}
