// The outermost component: a short AI-first navigation over the root, the
// first-start welcome and the "创建 AI 小说" dialog.
import { useEffect, useState, type ReactNode } from "react";
import type { Workspace } from "../store/workspace/types";
import { errorText } from "../store/errorText";
import { plannerQueryKey, reloadToSection } from "./navigation";
import * as services from "./root/services";
import {
  abandonReload,
  flushRoot,
  loadAtStart,
  loadedAtStart,
  onRootModels,
  prepareForReload,
  updateRoot,
  type RootModels,
} from "./root/session";
import { collapseText, navGroupOf, type Screen, type WorkspaceSection } from "./sections";
import { AiFirstNav } from "./shell/AiFirstNav";
import { CreateNovelDialog } from "./shell/CreateNovelDialog";
import {
  defaultTargetWords,
  missingIdeaMessage,
  withCreatedNovel,
  type CreateFields,
} from "./shell/createNovel";
import {
  handOffToPlanner,
  markAdvancedProviderFields,
  observedScreen,
  observedSection,
} from "./shell/observer";
import { shellStyle } from "./shell/shellStyle";
import { WelcomeDialog, type WelcomeChoice } from "./shell/WelcomeDialog";

const emptyFields: CreateFields = {
  title: "",
  genre: "",
  idea: "",
  targetWords: String(defaultTargetWords),
};

function markOnboarded(workspace: Workspace): Workspace {
  return { ...workspace, preferences: { ...workspace.preferences, onboardingComplete: true } };
}

export function AiFirstShell({ children }: { children?: ReactNode }) {
  const [copy, setCopy] = useState<Workspace | null>(loadedAtStart);
  const [screen, setScreen] = useState<Screen>("library");
  const [section, setSection] = useState<WorkspaceSection>("chapters");
  const [workbenchShown, setWorkbenchShown] = useState(false);
  const [welcomeOpen, setWelcomeOpen] = useState(
    () => copy !== null && !copy.preferences.onboardingComplete,
  );
  const [welcomeBusy, setWelcomeBusy] = useState(false);
  const [createOpen, setCreateOpen] = useState(false);
  const [moreToolsOpen, setMoreToolsOpen] = useState(false);
  const [advancedOpen, setAdvancedOpen] = useState(false);
  const [fields, setFields] = useState<CreateFields>(emptyFields);
  const [message, setMessage] = useState("");
  const [busy, setBusy] = useState(false);

  // 1. The shell's copy comes from the same start-up load as the root's.
  useEffect(() => {
    let active = true;
    loadAtStart(() => services.loadWorkspace(services.createInitialWorkspace)).then(
      (stored) => {
        if (!active) return;
        setCopy(stored);
        setWelcomeOpen(!stored.preferences.onboardingComplete);
      },
      () => {},
    );
    return () => {
      active = false;
    };
  }, []);

  // 2. Watch the page for the screen, the section, the model form and the planner hand-off.
  useEffect(() => {
    const observe = () => {
      setScreen(observedScreen(document));
      const seen = observedSection(document);
      if (seen) setSection(seen);
      setWorkbenchShown(document.querySelector(".chapter-workbench") !== null);
      markAdvancedProviderFields(document);
      handOffToPlanner(document);
    };
    observe();
    const observer = new MutationObserver(observe);
    // Text changes count too: two pages built alike differ only in their title
    // text; and the end of loading, for the planner hand-off.
    observer.observe(document.body, {
      childList: true,
      subtree: true,
      characterData: true,
      attributeFilter: ["aria-busy"],
    });
    return () => observer.disconnect();
  }, []);

  // 3. Both create buttons of the library open the dialog.
  useEffect(() => {
    const onClick = (event: MouseEvent) => {
      if (!document.querySelector(".library-page")) return;
      const button = (event.target as Element | null)?.closest?.("button");
      // A novel's card (its title may begin with the same words) opens the novel.
      if (!button || button.closest(".book-card-wrap")) return;
      const text = collapseText(button.textContent);
      if (text !== "创建新作品" && !text.startsWith("开始一个新故事")) return;
      event.preventDefault();
      event.stopPropagation();
      setMessage("");
      setCreateOpen(true);
    };
    document.addEventListener("click", onClick, true);
    return () => document.removeEventListener("click", onClick, true);
  }, []);

  // 4. More tools open by themselves on a tools section.
  useEffect(() => {
    if (navGroupOf(section) === "tools") setMoreToolsOpen(true);
  }, [section]);

  const finishWelcome = async (choice: WelcomeChoice) => {
    setWelcomeBusy(true);
    setMessage("");
    try {
      if (choice === "model") await prepareForReload();
      else await flushRoot();
      const fresh = markOnboarded(await services.loadWorkspace(services.createInitialWorkspace));
      await services.saveWorkspace(fresh);
      setCopy(fresh);
      setWelcomeOpen(false);
      // The root's own copy must not write the welcome back on its next save.
      updateRoot(markOnboarded);
      if (choice === "model") {
        reloadToSection("ai-settings");
      } else {
        setCreateOpen(true);
        setWelcomeBusy(false);
      }
    } catch (error) {
      if (choice === "model") abandonReload();
      setMessage(`初始化失败：${errorText(error)}`);
      setWelcomeBusy(false);
    }
  };

  const createNovelFromDialog = async (kind: "blank" | "ai") => {
    if (kind === "ai" && fields.idea.trim() === "") {
      setMessage(missingIdeaMessage);
      return;
    }
    setBusy(true);
    setMessage("正在创建本地作品…");
    try {
      await prepareForReload();
      const fresh = await services.loadWorkspace(services.createInitialWorkspace);
      const next = withCreatedNovel(fresh, fields, services.createNovel, services.nowIso());
      await services.saveWorkspace(next);
      setCopy(next);
      if (kind === "ai") reloadToSection("outline", { [plannerQueryKey]: "1" });
      else reloadToSection("settings");
    } catch (error) {
      abandonReload();
      setMessage(`创建失败：${errorText(error)}`);
      setBusy(false);
    }
  };

  // The root's choice once it has told one; until then the start-up copy's.
  const [rootModels, setRootModels] = useState<RootModels | null>(null);
  useEffect(() => onRootModels(setRootModels), []);
  const models = rootModels ?? copy;
  const provider = models?.aiProviders.find((item) => item.id === models.activeProviderId);

  const shellClass = [
    "ai-first-shell",
    advancedOpen && "model-advanced-open",
    // The chapter workbench is showing: in a narrow window the navigation yields to its text.
    workbenchShown && "workbench-open",
  ]
    .filter(Boolean)
    .join(" ");

  return (
    <div className={shellClass}>
      <style>{shellStyle}</style>
      {screen === "workspace" && (
        <AiFirstNav
          section={section}
          moreToolsOpen={moreToolsOpen}
          onToggleMoreTools={() => setMoreToolsOpen((open) => !open)}
          provider={provider}
          advancedOpen={advancedOpen}
          onToggleAdvanced={() => setAdvancedOpen((open) => !open)}
        />
      )}
      {children}
      {welcomeOpen && (
        <WelcomeDialog
          busy={welcomeBusy}
          message={message}
          onChoose={(choice) => void finishWelcome(choice)}
        />
      )}
      {createOpen && (
        <CreateNovelDialog
          fields={fields}
          onFields={setFields}
          message={message}
          busy={busy}
          onClose={() => setCreateOpen(false)}
          onCreate={(kind) => void createNovelFromDialog(kind)}
        />
      )}
    </div>
  );
}
