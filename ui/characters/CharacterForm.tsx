import type { Chapter, Character } from "../../store/workspace/types";
import { RecordField } from "../common/RecordField";
import { textOptions } from "../common/SelectField";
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
  const field = { record: character, onPatch };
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
        <RecordField {...field} field="name" label="姓名" />
        <RecordField {...field} field="role" label="角色类型" />
        <RecordField {...field} field="age" label="年龄" />
        <RecordField {...field} field="identity" label="身份" />
      </div>
      <RecordField {...field} field="personality" label="性格" />
      <RecordField {...field} field="bio" label="人物小传" multiline />
      <RecordField {...field} field="status" label="当前状态与最新记忆" multiline />
      <div className="field-row">
        <RecordField
          {...field}
          field="appearanceStatus"
          label="出场状态"
          options={appearanceOptions}
          fallback="未出场"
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
