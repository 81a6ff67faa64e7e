// Where a download went. The desktop shell saves every file the page offers
// in the user's downloads folder under a free name and then tells the page
// the path (frame/downloads.ts); the notice shows it until the author closes
// it or the next file replaces it.
import { useEffect, useState } from "react";
import { downloadSavedEvent, savedDownload } from "../frame/downloads";

export function DownloadNotice() {
  const [path, setPath] = useState<string | null>(null);
  useEffect(() => {
    const onSaved = (event: Event) => {
      const saved = savedDownload(event);
      if (saved) setPath(saved.path);
    };
    window.addEventListener(downloadSavedEvent, onSaved);
    return () => window.removeEventListener(downloadSavedEvent, onSaved);
  }, []);
  if (path === null) return null;
  const cut = path.lastIndexOf("/");
  return (
    <div className="download-notice" role="status">
      <p>
        <span>已保存</span>
        <strong>{path.slice(cut + 1)}</strong>
        <small>位置：{cut > 0 ? path.slice(0, cut) : "/"}</small>
      </p>
      <button type="button" aria-label="关闭提示" onClick={() => setPath(null)}>
        ×
      </button>
    </div>
  );
}
