// The page's workspace model: records, defaults, normalisation and the pure
// operations the pages apply through the application root.

export * from "./types";
export * from "./constants";
export * from "./defaults";
export * from "./ordering";
export * from "./library";
export * from "./chapterVersions";
export * from "./annotations";
export * from "./sceneCards";
export * from "./relationships";
export * from "./storyRecords";
export * from "./volumes";
export * from "./chapterAttachments";
export * from "./normalize";
export * from "./newNovel";
export * from "./sampleNovel";
export * from "./initialWorkspace";
export * from "./backup";
