// The fields an agent apply sets on each kind of record, and so the only
// ones its undo may write back.
import type { AgentRecordKind } from "./types";

export const agentRecordFields: Record<AgentRecordKind, readonly string[]> = {
  chapter: [
    "title",
    "status",
    "targetWords",
    "outline",
    "content",
    "summary",
    "volumeId",
    "goal",
    "conflict",
    "turningPoint",
    "characterIds",
    "plotLineIds",
    "foreshadowIds",
  ],
  character: ["name", "role", "age", "identity", "personality", "bio", "status", "mustAppearNext"],
  plotLine: ["name", "type", "status", "progress", "summary", "nextEvent", "clues"],
  foreshadow: ["title", "status", "description", "plannedResolution"],
  timeline: ["date", "title", "chapterId", "description", "characterIds", "plotLineIds"],
  setting: ["premise", "worldview", "outline"],
};
