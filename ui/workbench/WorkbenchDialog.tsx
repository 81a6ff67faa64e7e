import { useRef, type ReactNode } from "react";
import { useEscapeToClose } from "../common/useEscapeToClose";
import { useInertPage } from "../common/useInertPage";

export interface WorkbenchDialogProps {
  /** Extra class of the backdrop, beside "modal-backdrop". */
  backdropClassName?: string;
  /** Class of the dialog box itself. */
  className: string;
  /** Class of its header ("modal-header" by default). */
  headerClassName?: string;
  /** A drawer is an aside; every other dialog a plain box. */
  drawer?: boolean;
  label: string;
  kicker: string;
  title: ReactNode;
  onClose: () => void;
  children?: ReactNode;
}

/**
 * A dialog of the workbench over a backdrop: a press on the backdrop or Escape
 * closes it, and its header holds a kicker, a title and the close button. The
 * page behind it is inert while it is shown.
 */
export function WorkbenchDialog(props: WorkbenchDialogProps) {
  useEscapeToClose(props.onClose);
  const backdropRef = useRef<HTMLDivElement>(null);
  useInertPage(backdropRef);
  const Box = props.drawer ? "aside" : "div";
  const backdrop = ["modal-backdrop", props.backdropClassName].filter(Boolean).join(" ");
  return (
    <div ref={backdropRef} className={backdrop} data-modal="" onMouseDown={props.onClose}>
      <Box
        className={props.className}
        role="dialog"
        aria-label={props.label}
        onMouseDown={(event) => event.stopPropagation()}
      >
        <header className={props.headerClassName ?? "modal-header"}>
          <div>
            <span className="panel-kicker">{props.kicker}</span>
            <h3>{props.title}</h3>
          </div>
          <button type="button" className="icon-button" aria-label="关闭" onClick={props.onClose}>
            ×
          </button>
        </header>
        {props.children}
      </Box>
    </div>
  );
}
