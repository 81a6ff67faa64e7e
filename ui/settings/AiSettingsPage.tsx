// The model settings page: providers, their API keys in the system's secret
// store, a connection test, and versions of each provider's own prompt. Keys
// pass from the password field straight to the back-end and are never kept
// anywhere on the page or in the workspace.
import { useEffect, useRef, useState } from "react";
import { Bot, Check, Plus, RefreshCw, Save, ShieldCheck } from "lucide-react";
import type { Chapter, Novel, Workspace } from "../../store/workspace/types";
import type { Provider, ProviderProtocol } from "../../gateway/providers";
import type { GenerateTextRequest, GenerateTextResult } from "../../gateway/generateText";
import { currentAiCallBlockMessage } from "../../gateway/aiGate";
import { nowIso } from "../../store/clock";
import { newId } from "../../store/workspace/constants";
import { headText, tailText } from "../../store/workspace/textCuts";
import { Channel, invoke } from "../../frame/ipc";
import { isDesktopShell } from "../../frame/desktop";
import { estimateContextUsage } from "../../engine/contextBuilder";
import { errorText } from "../../store/errorText";
import { PageFrame } from "../PageFrame";
import { FormField } from "../FormField";
import { NumberField } from "../NumberField";
import { onFirstClick } from "../common/firstClick";
import {
  maxTokensFrom,
  newProvider,
  priceFrom,
  protocolNames,
  protocolOptions,
  removeProvider,
  temperatureFrom,
  withPromptVersion,
} from "./providerFields";
import "./aiSettings.css";

export interface AiSettingsPageProps {
  providers: Provider[];
  activeProviderId: string | null;
  updateData: (update: (workspace: Workspace) => Workspace) => void;
  novel: Novel | undefined;
  chapter: Chapter | undefined | null;
}

export const aiSettingsTexts = {
  initial: "密钥只保存在系统密钥环，不会写入数据库或备份。",
  saveOutsideDesktop: "请在安装后的桌面应用中保存 API 密钥。",
  emptyKey: "请输入 API 密钥。",
  saved: "API 密钥已安全保存。",
  deleted: "已从系统密钥环删除密钥。",
  testOutsideDesktop: "请在桌面应用中测试模型连接。",
  testing: "正在发送最小测试提示…",
  emptyPrompt: "请先填写模型专用提示词，再保存版本。",
  promptSaved: "模型专用提示词版本已保存。",
} as const;

const grouped = (value: number) => value.toLocaleString("zh-CN");

export function AiSettingsPage({
  providers,
  activeProviderId,
  updateData,
  novel,
  chapter,
}: AiSettingsPageProps) {
  const desktop = isDesktopShell();
  const [selectedId, setSelectedId] = useState(() => activeProviderId ?? providers[0]?.id ?? "");
  const [keyInput, setKeyInput] = useState("");
  // The answer of 测试连接 and 设为当前模型, shown under those buttons too:
  // the status line is at the foot of a long form.
  const [answer, setAnswer] = useState<{ text: string; failed: boolean } | null>(null);
  // A key typed for one provider is never offered to another one's save button.
  const selectProvider = (id: string) => {
    setSelectedId(id);
    setKeyInput("");
    setAnswer(null);
  };
  const [keyConfigured, setKeyConfigured] = useState(false);
  const [status, setStatus] = useState<string>(aiSettingsTexts.initial);
  // An answer that comes once another provider is chosen belongs to the one
  // asked about: it still reaches the status line, but neither the key badge
  // nor the line beside the buttons, which speak of the provider shown.
  const shownId = useRef(selectedId);
  shownId.current = selectedId;
  const answerActions = (text: string, failed = false, about = selectedId) => {
    setStatus(text);
    if (about === shownId.current) setAnswer({ text, failed });
  };

  const selected = providers.find((provider) => provider.id === selectedId) ?? null;
  const needsKey = selected?.requiresApiKey;

  useEffect(() => {
    if (!selectedId || !desktop || needsKey === undefined) {
      setKeyConfigured(false);
      return;
    }
    if (!needsKey) {
      setKeyConfigured(true);
      return;
    }
    let current = true;
    invoke<boolean>("has_api_key", { providerId: selectedId }).then(
      (answer) => current && setKeyConfigured(answer === true),
      (error) => current && setStatus(`读取密钥状态失败：${errorText(error)}`),
    );
    return () => {
      current = false;
    };
  }, [selectedId, needsKey, desktop]);

  const patchSelected = (fields: Partial<Provider>) =>
    updateData((workspace) => ({
      ...workspace,
      aiProviders: workspace.aiProviders.map((provider) =>
        provider.id === selectedId ? { ...provider, ...fields } : provider,
      ),
    }));

  const saveKey = async () => {
    if (!desktop) return setStatus(aiSettingsTexts.saveOutsideDesktop);
    if (keyInput.trim() === "") return setStatus(aiSettingsTexts.emptyKey);
    const providerId = selectedId;
    try {
      // The key is bound to this provider's address at once, so that a
      // workspace restored with another address can never receive it.
      await invoke("save_api_key", {
        providerId,
        apiKey: keyInput,
        ...(selected?.baseUrl ? { baseUrl: selected.baseUrl } : {}),
      });
      if (shownId.current === providerId) {
        setKeyInput("");
        setKeyConfigured(true);
      }
      setStatus(aiSettingsTexts.saved);
    } catch (error) {
      setStatus(`保存失败：${errorText(error)}`);
    }
  };

  const deleteKey = async () => {
    if (!desktop) return;
    const providerId = selectedId;
    try {
      await invoke("delete_api_key", { providerId });
      if (shownId.current === providerId) {
        setKeyConfigured(false);
        setKeyInput("");
      }
      setStatus(aiSettingsTexts.deleted);
    } catch (error) {
      setStatus(`删除失败：${errorText(error)}`);
    }
  };

  const setActive = () => {
    updateData((workspace) => ({ ...workspace, activeProviderId: selectedId }));
    answerActions(`已将 ${selected?.name ?? "当前供应商"} 设为章节生成模型。`);
  };

  const addProvider = () => {
    const provider = newProvider(newId());
    updateData((workspace) => ({
      ...workspace,
      aiProviders: [...workspace.aiProviders, provider],
    }));
    selectProvider(provider.id);
  };

  const deleteProvider = () => {
    if (!selected || providers.length <= 1) return;
    if (desktop) invoke("delete_api_key", { providerId: selected.id }).catch(() => undefined);
    const result = removeProvider(providers, activeProviderId, selected.id);
    updateData((workspace) => {
      const next = removeProvider(workspace.aiProviders, workspace.activeProviderId, selected.id);
      return { ...workspace, aiProviders: next.providers, activeProviderId: next.activeProviderId };
    });
    selectProvider(result.selectedId);
  };

  const testConnection = async () => {
    if (!selected) return;
    const blocked = currentAiCallBlockMessage();
    if (blocked) return answerActions(blocked, true);
    if (!desktop) return answerActions(aiSettingsTexts.testOutsideDesktop, true);
    answerActions(aiSettingsTexts.testing);
    const tested = selected.id;
    // Only the answer's last characters are shown while it streams, and only
    // they are kept: cut from the whole answer on every delta, a provider that
    // ignored the limit asked for held the page for seconds.
    let reply = "";
    const channel = new Channel<string>((delta) => {
      reply = tailText(reply + delta, 180);
      answerActions(`模型正在回复：${reply}`, false, tested);
    });
    const request: GenerateTextRequest = {
      providerId: selected.id,
      baseUrl: selected.baseUrl,
      model: selected.model,
      systemPrompt: "你是连接测试助手。",
      userPrompt: "只回复四个字：连接成功",
      temperature: 0,
      maxTokens: 256,
      apiKeyRequired: selected.requiresApiKey,
      protocol: selected.protocol ?? "openai",
    };
    try {
      const result = await invoke<GenerateTextResult>("generate_text", {
        taskId: newId(),
        onChunk: channel,
        request,
      });
      answerActions(`连接测试成功：${headText(result.content.trim(), 120)}`, false, tested);
    } catch (error) {
      answerActions(`连接测试失败：${errorText(error)}`, true, tested);
    }
  };

  const savePromptVersion = () => {
    if (!selected) return;
    const next = withPromptVersion(selected, newId(), nowIso());
    if (!next) return setStatus(aiSettingsTexts.emptyPrompt);
    patchSelected({ promptHistory: next.promptHistory });
    setStatus(aiSettingsTexts.promptSaved);
  };

  const usage = novel && chapter ? estimateContextUsage(novel, chapter) : null;
  const percent = usage?.percent ?? 0;

  return (
    <PageFrame
      eyebrow="AI 创作引擎"
      title="模型设置"
      action={
        <span className={`credential-state${keyConfigured ? " ready" : ""}`}>
          <i />
          {keyConfigured ? "密钥已配置" : "密钥未配置"}
        </span>
      }
    >
      <section className="settings-current-model">
        <label>
          <span>当前创作模型</span>
          <select
            value={activeProviderId ?? ""}
            onChange={(event) =>
              updateData((workspace) => ({ ...workspace, activeProviderId: event.target.value }))
            }
          >
            {providers.map((provider) => (
              <option key={provider.id} value={provider.id}>
                {provider.name} · {provider.model || "未设置"}
              </option>
            ))}
          </select>
        </label>
        <div className="settings-context-usage">
          <span>
            当前章节上下文约 {grouped(usage?.estimatedTokens ?? 0)} /{" "}
            {grouped(usage?.budgetTokens ?? 0)} tokens
          </span>
          <div className="usage-track">
            <div style={{ width: `${Math.max(2, percent)}%` }} />
          </div>
          <small>{percent}% · 章节生成时自动裁剪并显示来源</small>
        </div>
      </section>

      <div className="ai-settings-layout">
        <aside className="provider-list">
          <h3>模型供应商</h3>
          {providers.map((provider) => (
            <button
              key={provider.id}
              type="button"
              className={provider.id === selectedId ? "selected" : ""}
              onClick={() => selectProvider(provider.id)}
            >
              <Bot size={18} />
              <span>
                <b>{provider.name}</b>
                <small>{provider.model || "尚未填写模型"}</small>
              </span>
              {provider.id === activeProviderId && <em>使用中</em>}
            </button>
          ))}
          <button type="button" className="add-provider" onClick={onFirstClick(addProvider)}>
            <Plus size={18} />
            <span>
              <b>新增供应商</b>
              <small>添加任意主流模型接口</small>
            </span>
          </button>
        </aside>

        {selected && (
          <section className="provider-form">
            <div className="provider-title">
              <div>
                <h3>{selected.name}</h3>
                <small>当前协议：{protocolNames[selected.protocol ?? "openai"]}</small>
              </div>
              <div className="provider-actions">
                <button
                  type="button"
                  className="secondary-button"
                  onClick={() => void testConnection()}
                >
                  <RefreshCw size={15} /> 测试连接
                </button>
                <button type="button" className="secondary-button" onClick={setActive}>
                  <Check size={15} /> 设为当前模型
                </button>
                <button
                  type="button"
                  className="secondary-button danger"
                  disabled={providers.length <= 1}
                  // The second click of a double click would land on the
                  // provider selected in place of the deleted one.
                  onClick={onFirstClick(deleteProvider)}
                >
                  删除供应商
                </button>
              </div>
            </div>
            {answer && (
              <p className={`provider-answer card-answer${answer.failed ? " failed" : ""}`}>
                {answer.text}
              </p>
            )}

            <label className="form-field">
              <span>接口协议</span>
              <select
                value={selected.protocol ?? "openai"}
                onChange={(event) =>
                  patchSelected({ protocol: event.target.value as ProviderProtocol })
                }
              >
                {protocolOptions.map(([value, label]) => (
                  <option key={value} value={value}>
                    {label}
                  </option>
                ))}
              </select>
            </label>
            <div className="form-row">
              <FormField
                label="显示名称"
                value={selected.name}
                onChange={(name) => patchSelected({ name })}
              />
              <FormField
                label="模型名称"
                value={selected.model}
                onChange={(model) => patchSelected({ model })}
              />
            </div>
            <label className="form-field provider-prompt-template">
              <span>当前模型专用提示词</span>
              <textarea
                value={selected.systemPromptSuffix ?? ""}
                placeholder="例如：本模型容易提前收束，生成正文时必须展开场景并达到目标字数。"
                onChange={(event) => patchSelected({ systemPromptSuffix: event.target.value })}
              />
            </label>
            <div className="prompt-version-actions">
              <button type="button" className="secondary-button" onClick={savePromptVersion}>
                <Save size={15} /> 保存提示词版本
              </button>
              {(selected.promptHistory ?? []).slice(0, 5).map((version) => (
                <button
                  key={version.id}
                  type="button"
                  className="secondary-button"
                  title={new Date(version.createdAt).toLocaleString("zh-CN")}
                  onClick={() => patchSelected({ systemPromptSuffix: version.content })}
                >
                  恢复{version.label}
                </button>
              ))}
            </div>
            <FormField
              label="API 基础地址"
              value={selected.baseUrl}
              onChange={(baseUrl) => patchSelected({ baseUrl })}
            />
            <div className="form-row">
              <NumberField
                label="温度（0–2）"
                value={selected.temperature}
                onChange={(text) => patchSelected({ temperature: temperatureFrom(text) })}
              />
              <NumberField
                label="最大输出 Tokens"
                value={selected.maxTokens}
                onChange={(text) => patchSelected({ maxTokens: maxTokensFrom(text) })}
              />
            </div>
            <div className="form-row">
              <NumberField
                label="输入价格（元 / 百万 Tokens）"
                value={selected.inputPricePerMillion ?? 0}
                onChange={(text) => patchSelected({ inputPricePerMillion: priceFrom(text) })}
              />
              <NumberField
                label="输出价格（元 / 百万 Tokens）"
                value={selected.outputPricePerMillion ?? 0}
                onChange={(text) => patchSelected({ outputPricePerMillion: priceFrom(text) })}
              />
            </div>
            <label className="no-key-toggle">
              <input
                type="checkbox"
                checked={!selected.requiresApiKey}
                onChange={(event) => patchSelected({ requiresApiKey: !event.target.checked })}
              />
              <span>
                <b>本地接口无需 API 密钥</b>
                <small>适用于 Ollama、LM Studio 等本机 OpenAI 兼容服务</small>
              </span>
            </label>
            {selected.requiresApiKey && (
              <div className="api-key-field">
                <label className="form-field">
                  <span>API 密钥</span>
                  <input
                    type="password"
                    autoComplete="new-password"
                    value={keyInput}
                    placeholder={keyConfigured ? "已保存；输入新密钥可覆盖" : "输入 API 密钥"}
                    onChange={(event) => setKeyInput(event.target.value)}
                  />
                </label>
                <button type="button" className="primary-button" onClick={() => void saveKey()}>
                  安全保存
                </button>
                {keyConfigured && (
                  <button
                    type="button"
                    className="secondary-button"
                    onClick={() => void deleteKey()}
                  >
                    删除
                  </button>
                )}
              </div>
            )}
            <div className="security-note">
              <ShieldCheck size={16} />
              <span>
                <b>本地安全存储</b>
                <small role="status">{status}</small>
              </span>
            </div>
          </section>
        )}
      </div>
    </PageFrame>
  );
}
