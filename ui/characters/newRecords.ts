// The records the character page creates.
import type { Character, CharacterMemory } from "../../store/workspace/types";

export function newCharacter(id: string): Character {
  return {
    id,
    name: "新人物",
    role: "配角",
    age: "",
    identity: "",
    personality: "",
    bio: "",
    status: "",
    color: "#766A5F",
    appearanceStatus: "未出场",
    mustAppearNext: false,
    memories: [],
  };
}

export function newMemory(id: string, createdAt: string): CharacterMemory {
  return { id, chapterId: null, text: "新增人物记忆", createdAt };
}
