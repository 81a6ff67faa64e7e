// The gate that refuses every model call while an AI preview waits for the
// author. The application root registers the one blocker; callers consult it
// when a call starts.

export type AiCallBlocker = () => string | null | undefined;

export const pendingPreviewBlockMessage = "请先确认或放弃当前 AI 预览，再发起其他 AI 生成。";

let blocker: AiCallBlocker | null = null;

/** Puts the blocker into the slot; the remover empties it only if it still holds this blocker. */
export function registerAiCallBlocker(next: AiCallBlocker): () => void {
  blocker = next;
  return () => {
    if (blocker === next) blocker = null;
  };
}

export function currentAiCallBlockMessage(): string | null {
  return blocker?.() ?? null;
}

export function assertAiCallAllowed(): void {
  const message = currentAiCallBlockMessage();
  if (typeof message === "string" && message !== "") throw new Error(message);
}
