// What the novel settings page says to the author.

export const settingsTexts = {
  autoSave: " 自动保存",
  coverTooLarge: "封面图片不能超过 8 MB。",
  coverTooManyPixels: "封面图片不能超过 1 亿像素。",
  coverUnreadable: (reason: string) => `封面图片无法读取：${reason}`,
  noCover: "暂无封面",
  saveIdle: "修改会自动保存，也可以在这里立即确认保存。",
  saving: "正在保存到本地数据库…",
  saved: "作品设置已保存",
  saveFailed: "保存失败，请重试",
  exportFailed: (kind: string, reason: string) => `${kind} 导出失败：${reason}`,
  mirrorUnchanged: "镜像中的章节与当前作品一致，没有需要合并的变化。",
  mirrorAnalysisFailed: (reason: string) => `Markdown 镜像分析失败：${reason}`,
  mirrorMovedBeside: (count: number) =>
    `另有 ${count} 个章节文件不会合并：镜像导出后章节已重新编号，这些文件可能属于相邻章节。`,
  mirrorOnlyMoved: (count: number) =>
    `没有合并任何章节：镜像导出后章节已重新编号，${count} 个章节文件可能属于相邻章节。请重新导出镜像后再修改。`,
  mirrorMovedFile: (number: number, title: string) => `第${number}章《${title}》`,
  novelGone: (title: string) => `《${title}》已被删除，这次的更改没有保存。`,
  mirrorTooltip: "导出可搜索、可版本管理的只读 Markdown 工程镜像",
};
