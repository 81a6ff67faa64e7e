import { EncryptedBackupCard } from "../preferences/EncryptedBackupCard";
import { ExportTemplates } from "./ExportTemplates";
import type { StudioTabProps } from "./studioProps";

/** "交付与备份": export templates and the encrypted backup. */
export function DeliveryTab(props: StudioTabProps) {
  return (
    <div className="studio-grid">
      <ExportTemplates {...props} />
      <EncryptedBackupCard screen={props.recovery} />
    </div>
  );
}
