// The author's notes on a chapter's text (newest first).

import type { Annotation, Chapter, Id } from "./types";

function mapAnnotation(
  chapter: Chapter,
  annotationId: Id,
  change: (annotation: Annotation) => Annotation,
): Chapter {
  return {
    ...chapter,
    annotations: (chapter.annotations ?? []).map((annotation) =>
      annotation.id === annotationId ? change(annotation) : annotation,
    ),
  };
}

export function addAnnotation(
  chapter: Chapter,
  note: { id: Id; text: string; quote: string; createdAt: string },
): Chapter {
  const annotation: Annotation = {
    id: note.id,
    text: note.text.trim(),
    quote: note.quote.trim(),
    resolved: false,
    createdAt: note.createdAt,
  };
  return { ...chapter, annotations: [annotation, ...(chapter.annotations ?? [])] };
}

export function updateAnnotation(
  chapter: Chapter,
  annotationId: Id,
  change: { text: string; quote: string },
): Chapter {
  return mapAnnotation(chapter, annotationId, (annotation) => ({
    ...annotation,
    text: change.text.trim(),
    quote: change.quote.trim(),
  }));
}

export function toggleAnnotationResolved(chapter: Chapter, annotationId: Id): Chapter {
  return mapAnnotation(chapter, annotationId, (annotation) => ({
    ...annotation,
    resolved: !annotation.resolved,
  }));
}

export function deleteAnnotation(chapter: Chapter, annotationId: Id): Chapter {
  return {
    ...chapter,
    annotations: (chapter.annotations ?? []).filter((annotation) => annotation.id !== annotationId),
  };
}
