// Where a download went. The desktop shell saves every file the page offers
// in the user's downloads folder under a free name and then tells the page
// the path (frame/downloads.ts). The notice sits in the title
// bar's free middle, so it covers no control of the page; it leaves by itself
// after a few seconds, at the author's next click or key elsewhere, or by its
// close button, and the next file replaces it.
import { useEffect, useRef, useState } from "react";
import { downloadSavedEvent, savedDownload } from "../frame/downloads";

/** How long the notice stays when the author does nothing else. */
export const downloadNoticeMs = 6000;

export function DownloadNotice() {
  const [path, setPath] = useState<string | null>(null);
  const box = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const onSaved = (event: Event) => {
      const saved = savedDownload(event);
      if (saved) setPath(saved.path);
    };
    window.addEventListener(downloadSavedEvent, onSaved);
    return () => window.removeEventListener(downloadSavedEvent, onSaved);
  }, []);

  useEffect(() => {
    if (path === null) return;
    const timer = setTimeout(() => setPath(null), downloadNoticeMs);
    // The author's next action elsewhere: the notice has been seen.
    const onAction = (event: Event) => {
      if (event.target instanceof Node && box.current?.contains(event.target)) return;
      setPath(null);
    };
    window.addEventListener("pointerdown", onAction, true);
    window.addEventListener("keydown", onAction, true);
    return () => {
      clearTimeout(timer);
      window.removeEventListener("pointerdown", onAction, true);
      window.removeEventListener("keydown", onAction, true);
    };
  }, [path]);

  if (path === null) return null;
  const cut = path.lastIndexOf("/");
  return (
    <div className="download-notice" role="status" title={path} ref={box}>
      <span>已保存</span>
      <strong>{path.slice(cut + 1)}</strong>
      <small>位置：{cut > 0 ? path.slice(0, cut) : "/"}</small>
      <button type="button" aria-label="关闭提示" onClick={() => setPath(null)}>
        ×
      </button>
    </div>
  );
}
