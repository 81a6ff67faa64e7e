// The second column of the settings page: the database self-check, the
// update controls, the error centre and the diagnostic log.
import { CircleAlert, DatabaseZap, Layers, RefreshCw, ShieldCheck } from "lucide-react";
import type { ErrorCentreEntry } from "./preferenceFields";
import { formatDateTime } from "../textHelpers";
import { UpdateControls } from "../../update/UpdateControls";
import { flushRoot } from "../root/session";
import { appSettingsTexts as texts } from "./texts";

export interface DiagnosticsColumnProps {
  health: string;
  /** Whether the newest snapshot is offered for a repair. */
  offerNewestSnapshot: boolean;
  busy: boolean;
  onRecheck: () => void;
  onRestoreNewest: () => void;
  errors: ErrorCentreEntry[];
  log: string;
  onRefreshLog: () => void;
  setStatus: (text: string) => void;
  /** Whether the update controls write the status line yet. */
  updateMessagesShown: boolean;
}

export function DiagnosticsColumn(props: DiagnosticsColumnProps) {
  return (
    <section className="settings-section app-settings-column">
      <h2>{texts.diagnosticsColumn}</h2>
      <div className="health-card">
        <DatabaseZap size={20} />
        <div>
          <strong>{texts.health}</strong>
          <p className="health-status">{props.health}</p>
        </div>
        <div className="health-actions">
          <button type="button" className="secondary-button" onClick={props.onRecheck}>
            <RefreshCw size={14} />
            {texts.recheck}
          </button>
          {props.offerNewestSnapshot && (
            <button
              type="button"
              className="primary-button"
              disabled={props.busy}
              onClick={props.onRestoreNewest}
            >
              {texts.restoreNewest}
            </button>
          )}
        </div>
      </div>
      <p className="settings-note">{texts.storageNote}</p>
      <UpdateControls
        setStatus={props.setStatus}
        messagesShown={props.updateMessagesShown}
        storeAll={flushRoot}
      />
      <p className="settings-note privacy-note">
        <ShieldCheck size={14} />
        {texts.privacyNote}
      </p>
      <h3>
        {texts.errorCentre}
        <span className="error-count">{props.errors.length}</span>
      </h3>
      {props.errors.length === 0 ? (
        <p className="settings-empty">{texts.noErrors}</p>
      ) : (
        <ul className="error-centre">
          {props.errors.map((entry) => (
            <li key={entry.id}>
              <CircleAlert size={14} />
              <span>
                <strong>{entry.type}</strong>
                <span className="error-message">{entry.message}</span>
                <small>{formatDateTime(entry.time)}</small>
              </span>
            </li>
          ))}
        </ul>
      )}
      <button type="button" className="secondary-button refresh-log" onClick={props.onRefreshLog}>
        <RefreshCw size={14} />
        {texts.refreshLog}
      </button>
      {props.log ? (
        <pre className="diagnostic-log">{props.log}</pre>
      ) : (
        <p className="settings-empty">{texts.emptyLog}</p>
      )}
      <div className="backup-layers">
        <Layers size={18} />
        <span>
          <strong>{texts.layersTitle}</strong>
          <small>{texts.layersText}</small>
        </span>
      </div>
    </section>
  );
}
