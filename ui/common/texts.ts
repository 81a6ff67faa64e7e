// What the shared controls of the pages say to the author.

export const commonTexts = {
  narrowChapters: "输入章号或标题筛选",
  noChapterFound: "没有匹配的章节",
  pageFailed: "此页面无法显示：",
  pageFailedHint: "作品内容没有受影响，仍会照常保存；可以从导航打开其他页面继续。",
};
