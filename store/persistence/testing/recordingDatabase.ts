// An in-memory stand-in for the SQL bridge's handle that records every call,
// keeps row 1 of `workspace_state` and the tables the store creates itself,
// and can hold back or fail chosen statements.

import type { SqlHandle } from "../connection";
import type { SqlValue } from "../mirrorRows";

export interface RecordedCall {
  kind: "execute" | "select";
  query: string;
  values: SqlValue[];
}

type Hook = (query: string, values: SqlValue[]) => Promise<void> | void;

export class RecordingDatabase implements SqlHandle {
  readonly calls: RecordedCall[] = [];
  workspaceRow: { payload: string; updated_at: string } | null = null;
  readonly rejectedRows: { payload: string; error_text: string }[] = [];
  readonly syncDiagnostics: { error_text: string; created_at: string }[] = [];
  /** Runs before each statement; may wait or throw the bridge's error text. */
  before: Hook = () => undefined;
  /** Rows answered to selects other than the workspace row. */
  answer: (query: string, values: SqlValue[]) => Record<string, unknown>[] = () => [];

  async execute(query: string, values: SqlValue[] = []): Promise<unknown> {
    this.calls.push({ kind: "execute", query, values });
    await this.before(query, values);
    if (query.startsWith("INSERT INTO workspace_state ")) {
      if (this.workspaceRow && !query.includes("ON CONFLICT")) {
        throw "error returned from database: (code: 1555) UNIQUE constraint failed: workspace_state.id";
      }
      this.workspaceRow = { payload: String(values[0]), updated_at: String(values[1]) };
    } else if (query.startsWith("INSERT INTO workspace_state_rejected") && this.workspaceRow) {
      if (!this.rejectedRows.some((row) => row.payload === this.workspaceRow?.payload)) {
        this.rejectedRows.push({
          payload: this.workspaceRow.payload,
          error_text: String(values[0]),
        });
      }
    } else if (query.startsWith("INSERT INTO sync_diagnostics")) {
      this.syncDiagnostics.push({ error_text: String(values[0]), created_at: String(values[1]) });
    }
    return { rowsAffected: 1, lastInsertId: 0 };
  }

  async select<T = Record<string, unknown>>(query: string, values: SqlValue[] = []): Promise<T[]> {
    this.calls.push({ kind: "select", query, values });
    await this.before(query, values);
    if (query === "SELECT payload FROM workspace_state WHERE id = 1") {
      return (this.workspaceRow ? [{ payload: this.workspaceRow.payload }] : []) as T[];
    }
    return this.answer(query, values) as T[];
  }

  /** The queries of the recorded calls, in order. */
  queries(): string[] {
    return this.calls.map((call) => call.query);
  }
}
