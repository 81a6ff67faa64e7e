// Defaults of the workspace records that the store itself owns.

import type { ExportTemplate, Preferences, ThemePreference } from "./types";

/** Every theme an author can choose, in the order the settings offer them. */
export const themePreferences: readonly ThemePreference[] = ["system", "light", "dark"];

/** Every preference with its default; normalisation rebuilds exactly these fields. */
export function defaultPreferences(): Required<Preferences> {
  return {
    theme: "system",
    autoBackupMinutes: 5,
    maxAutoBackups: 10,
    onboardingComplete: false,
    monthlyBudget: 100,
    uiScale: 1,
    focusMode: false,
    writingReminderDays: 3,
    syncDirectory: "",
  };
}

/** The preferences a workspace created from scratch carries until its first load. */
export function initialPreferences(): Preferences {
  return { theme: "system", autoBackupMinutes: 5, maxAutoBackups: 10, onboardingComplete: false };
}

export const defaultExportTemplateId = "web-default";

/** The three export templates of a novel that has none, in this order. */
export function defaultExportTemplates(): ExportTemplate[] {
  return [
    {
      id: "web-default",
      name: "网文发布",
      pageSize: "网文",
      fontFamily: "思源宋体",
      fontSize: 16,
      lineHeight: 1.8,
      paragraphIndent: 2,
    },
    {
      id: "print-a5",
      name: "实体书 A5",
      pageSize: "A5",
      fontFamily: "宋体",
      fontSize: 11,
      lineHeight: 1.6,
      paragraphIndent: 2,
    },
    {
      id: "submission-a4",
      name: "投稿 A4",
      pageSize: "A4",
      fontFamily: "宋体",
      fontSize: 12,
      lineHeight: 2,
      paragraphIndent: 2,
    },
  ];
}
