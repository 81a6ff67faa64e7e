import type { AppearanceStatus, Chapter, Character } from "../../store/workspace/types";
import { FormField } from "../FormField";
import { SelectField, textOptions } from "../common/SelectField";
import { Avatar } from "./Avatar";
import { MemoryHistory } from "./MemoryHistory";

const appearanceOptions = textOptions(["未出场", "已出场", "已退场"]);

/** The detail form of the selected character; every edit patches it at once. */
export function CharacterForm({
  character,
  chapters,
  onPatch,
}: {
  character: Character;
  chapters: readonly Chapter[];
  onPatch: (patch: Partial<Character>) => void;
}) {
  const text = (label: string, key: "name" | "role" | "age" | "identity" | "personality") => (
    <FormField
      label={label}
      value={character[key]}
      onChange={(value) => onPatch({ [key]: value })}
    />
  );
  return (
    <div className="record-detail character-detail">
      <div className="detail-heading">
        <Avatar name={character.name} color={character.color} large />
        <div>
          <h2>{character.name}</h2>
          <p className="muted-line">人物信息会参与章节生成上下文</p>
        </div>
      </div>
      <div className="field-row">
        {text("姓名", "name")}
        {text("角色类型", "role")}
        {text("年龄", "age")}
        {text("身份", "identity")}
      </div>
      {text("性格", "personality")}
      <FormField
        label="人物小传"
        value={character.bio}
        onChange={(bio) => onPatch({ bio })}
        multiline
      />
      <FormField
        label="当前状态与最新记忆"
        value={character.status}
        onChange={(status) => onPatch({ status })}
        multiline
      />
      <div className="field-row">
        <SelectField
          label="出场状态"
          value={character.appearanceStatus ?? "未出场"}
          options={appearanceOptions}
          onChange={(value) => onPatch({ appearanceStatus: value as AppearanceStatus })}
        />
        <label className="check-field">
          <input
            type="checkbox"
            checked={character.mustAppearNext ?? false}
            onChange={(event) => onPatch({ mustAppearNext: event.target.checked })}
          />
          <span>
            <strong>下章必现</strong>
            <small>生成下一章时强制加入上下文</small>
          </span>
        </label>
      </div>
      <MemoryHistory
        name={character.name}
        memories={character.memories ?? []}
        chapters={chapters}
        onChange={(memories) => onPatch({ memories })}
      />
    </div>
  );
}
