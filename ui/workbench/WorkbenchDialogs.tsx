import type { Chapter, Novel } from "../../store/workspace/types";
import { ContextDrawer } from "./panels/ContextDrawer";
import { VersionCompareModal } from "./versions/VersionCompareModal";
import { VersionModal } from "./versions/VersionModal";
import type { VersionActions } from "./versions/useVersionActions";
import { useStatusHtml, type TextStatus } from "./textStatus";

export interface WorkbenchDialogsProps {
  novel: Novel;
  chapter: Chapter;
  /** The id of a version hit of the global search, scrolled into view. */
  focusVersionId: string | null;
  versions: VersionActions;
  /** The editor's text, compared with a version. */
  status: TextStatus;
  drawerOpen: boolean;
  closeDrawer: () => void;
}

/** The windows over the workbench: version management, version compare and the context drawer. */
export function WorkbenchDialogs(props: WorkbenchDialogsProps) {
  const { chapter, versions } = props;
  const currentHtml = useStatusHtml(props.status);
  const versionShown = versions.comparedId
    ? (chapter.versions ?? []).find((version) => version.id === versions.comparedId)
    : undefined;
  return (
    <>
      {versions.showVersions && (
        <VersionModal
          chapter={chapter}
          focusVersionId={props.focusVersionId}
          onClose={() => versions.setShowVersions(false)}
          onSave={versions.saveManualVersion}
          onRestore={versions.restoreVersion}
          onCompare={(id) => {
            versions.setComparedId(id);
            versions.setShowVersions(false);
          }}
          onDelete={versions.deleteVersion}
        />
      )}
      {versionShown && (
        <VersionCompareModal
          currentHtml={currentHtml}
          version={versionShown}
          onRestoreParagraph={versions.restoreParagraph}
          onClose={() => versions.setComparedId(null)}
        />
      )}
      {props.drawerOpen && (
        <ContextDrawer novel={props.novel} chapter={chapter} onClose={props.closeDrawer} />
      )}
    </>
  );
}
