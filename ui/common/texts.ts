// What the shared controls of the pages say to the author.

export const commonTexts = {
  narrowChapters: "输入章号或标题筛选",
  noChapterFound: "没有匹配的章节",
};
