import type { ReactNode } from "react";

export interface FileButtonProps {
  className: string;
  accept: string;
  children: ReactNode;
  onFile: (file: File) => void;
  /** While true the chooser does not open. */
  disabled?: boolean;
}

/** A button that opens the file chooser; the chooser is reset, so the same file can be chosen again. */
export function FileButton({
  className,
  accept,
  children,
  onFile,
  disabled = false,
}: FileButtonProps) {
  return (
    <label className={`${className} file-button`}>
      {children}
      <input
        type="file"
        accept={accept}
        disabled={disabled}
        onChange={(event) => {
          const file = event.target.files?.[0];
          event.target.value = "";
          if (file) onFile(file);
        }}
      />
    </label>
  );
}
