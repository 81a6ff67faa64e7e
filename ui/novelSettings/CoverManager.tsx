import { ImagePlus, Trash2 } from "lucide-react";
import type { Novel } from "../../store/workspace/types";
import { FileButton } from "../common/FileButton";
import { errorText } from "../../store/errorText";
import { CoverRefusal, coverFromFile, maxCoverBytes } from "./cover";
import { settingsTexts } from "./texts";

/** The novel's cover with the controls to upload or remove it. */
export function CoverManager({
  novel,
  onCover,
}: {
  novel: Pick<Novel, "title" | "coverDataUrl">;
  onCover: (coverDataUrl: string | undefined) => void;
}) {
  const upload = async (file: File) => {
    if (file.size > maxCoverBytes) {
      window.alert(settingsTexts.coverTooLarge);
      return;
    }
    try {
      onCover(await coverFromFile(file));
    } catch (error) {
      window.alert(
        error instanceof CoverRefusal
          ? error.message
          : settingsTexts.coverUnreadable(errorText(error)),
      );
    }
  };
  return (
    <section className="cover-manager">
      <div className="cover-frame">
        {novel.coverDataUrl ? (
          <img src={novel.coverDataUrl} alt={`${novel.title}封面`} />
        ) : (
          <div className="cover-placeholder">
            <strong>{novel.title}</strong>
            <span>{settingsTexts.noCover}</span>
          </div>
        )}
      </div>
      <div className="cover-actions">
        <FileButton
          className="secondary-button"
          accept="image/png,image/jpeg,image/webp"
          onFile={(file) => void upload(file)}
        >
          <ImagePlus size={15} /> 上传封面
        </FileButton>
        {novel.coverDataUrl && (
          <button type="button" className="secondary-button" onClick={() => onCover(undefined)}>
            <Trash2 size={15} /> 移除封面
          </button>
        )}
      </div>
    </section>
  );
}
