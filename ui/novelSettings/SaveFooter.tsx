import { useEffect, useRef, useState } from "react";
import { Check, Save } from "lucide-react";
import { settingsTexts } from "./texts";

type SaveState = "idle" | "saving" | "saved" | "error";

const savedShownMs = 1800;

const stateTexts: Record<SaveState, string> = {
  idle: settingsTexts.saveIdle,
  saving: settingsTexts.saving,
  saved: settingsTexts.saved,
  error: settingsTexts.saveFailed,
};

/** "保存作品设置": saves the whole workspace at once and says how it went. */
export function SaveFooter({ onSave }: { onSave: () => Promise<void> }) {
  const [state, setState] = useState<SaveState>("idle");
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (timer.current) clearTimeout(timer.current);
    },
    [],
  );

  const save = async () => {
    if (timer.current) clearTimeout(timer.current);
    setState("saving");
    try {
      await onSave();
      setState("saved");
      timer.current = setTimeout(() => setState("idle"), savedShownMs);
    } catch {
      setState("error");
    }
  };

  return (
    <footer className={`settings-save ${state}`}>
      <span role="status">{stateTexts[state]}</span>
      <button type="button" className="primary-button" disabled={state === "saving"} onClick={save}>
        {state === "saved" ? <Check size={16} /> : <Save size={16} />}
        {state === "saving" ? "保存中…" : "保存作品设置"}
      </button>
    </footer>
  );
}
