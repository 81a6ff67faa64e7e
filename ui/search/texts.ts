// What the search page says to the author.

export const searchTexts = {
  searching: "搜索中…",
  resultCount: (count: number) => `${count} 个结果`,
  liveFallback: " · 实时回退",
  placeholder: "搜索章节、历史版本、批注或场景卡……",
  noResultsTitle: "没有找到匹配内容",
  noResultsText: "可以尝试更短的关键词，或检查版本、批注与场景卡内容。",
  hintTitle: "搜索整部作品",
  hintText:
    "桌面版优先使用 SQLite FTS5，并以当前内存数据补齐尚未同步的编辑。 章节正文、历史版本、批注和场景卡会标明来源，并打开对应对象所在区域。",
};
