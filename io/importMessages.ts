// Every text the import and package modules show the author, in one place.

export const packageMessages = {
  missingProject: "工程包中缺少 project.json",
  badProject: "工程包格式不正确",
  tooDeep: "工程包格式不正确：数据嵌套层级过深",
  picturePixels: "工程包中有超过 1 亿像素的图片，无法导入。",
  missingWorkspace: "总包中缺少 workspace.json",
  workspaceTooLarge: (megabytes: number) =>
    `工作区数据超过 ${megabytes} MB，写成的总包将无法恢复，未导出。`,
  novelTooLarge: (megabytes: number) =>
    `作品数据超过 ${megabytes} MB，写成的工程包将无法导入，未导出。`,
  restoreNote: "墨甸 AI 小说工作区完整备份。请在“应用设置 → 恢复工作区总包”中选择本文件。",
} as const;

export const richDocumentMessages = {
  missingDocx: "DOCX 中缺少 document.xml",
  missingContainer: "EPUB 中缺少 container.xml",
  noRootfile: "EPUB 未声明内容文件",
  missingPackage: "EPUB 内容文件不存在",
  xmlError: (part: string, detail: string) => `${part} 不是有效的 XML：${detail}`,
  tooDeep: (part: string) => `${part} 的嵌套层级过深，无法导入。`,
  tooManyElements: (part: string, limit: number) =>
    `${part} 的元素超过 ${limit / 10_000} 万个，远多于真实文档，无法导入。`,
  entityDeclarations: (part: string) =>
    `${part} 声明了 XML 实体（<!ENTITY>），DOCX 和 EPUB 都用不到它，可能是恶意文件，已拒绝导入。`,
  footnotes: "脚注",
  importedImage: "导入图片",
  defaultChapter: "正文",
} as const;

/** What is wrong in an XML part, as the import's XML reader finds it. */
export const xmlSyntaxMessages = {
  unterminatedReference: (reference: string) => `引用 ${reference} 缺少结尾的分号`,
  undefinedEntity: (name: string) => `未定义的实体 &${name};`,
  unterminatedDoctype: "文档类型声明没有结束",
  unterminatedInstruction: "处理指令没有结束",
  unterminatedComment: "注释没有结束",
  unterminatedCdata: "CDATA 段没有结束",
  textOutsideRoot: "根元素之外有文本",
  doctypeAfterRoot: "文档类型声明出现在根元素之后",
  endTagMismatch: (tag: string) => `结束标签与 <${tag}> 不匹配`,
  endTagWithoutStart: "结束标签没有对应的开始标签",
  unclosedElement: (tag: string) => `元素 <${tag}> 没有结束标签`,
  noRoot: "没有根元素",
  malformedTag: "标签格式错误",
  malformedAttribute: (tag: string) => `<${tag}> 的属性格式错误`,
  moreThanOneRoot: "有多个根元素",
} as const;

const tenThousands = (count: number) =>
  count >= 10_000 && count % 10_000 === 0 ? `${count / 10_000} 万` : count.toLocaleString("zh-CN");

/** Refusals of a read that would make more than a real book holds; each names its limit. */
export const readLimitMessages = {
  characters: (limit: number) =>
    `导入内容超过 ${tenThousands(limit)} 字符的上限（重复引用的内容每次都计入），无法导入。`,
  pictures: (limit: number) =>
    `导入内容中的图片超过 ${tenThousands(limit)} 张的上限（同一图片每次引用都计入），无法导入。`,
  pictureBytes: (limit: number) =>
    `导入内容中的图片合计超过 ${Math.round(limit / 1024 / 1024)} MB 的上限（同一图片每次引用都计入），无法导入。`,
  picturePixels: (path: string) => `导入内容中的图片“${path}”超过 1 亿像素的上限，无法导入。`,
  inlinePicturePixels: (path: string) =>
    `导入内容中“${path}”内嵌的图片超过 1 亿像素的上限，无法导入。`,
  spineEntries: (limit: number) =>
    `EPUB 的阅读顺序（spine）超过 ${tenThousands(limit)} 项的上限，无法导入。`,
} as const;

export const importWorkerMessages = {
  failed: (detail: string | undefined) =>
    detail ? `读取文件的后台线程出错：${detail}` : "读取文件的后台线程出错。",
} as const;

export const textImportMessages = {
  unsupported: "仅支持 TXT、Markdown、DOCX、EPUB 和 Inkmeadow 工程 ZIP",
  tooLarge: (limitMb: number) => `文件超过 ${limitMb} MB，无法导入。`,
  inferredUtf16: "文件没有 UTF-16 BOM，编码根据字节分布推断。",
  gb18030: "文件不是有效 UTF-8，已按 GB18030/GBK 解码，请在预览中核对文字。",
  lenientUtf8: "无法可靠识别文件编码，已使用 UTF-8 容错解码，请重点检查乱码。",
  noBody: (title: string) => `“${title}”没有正文，默认不导入。`,
  markdownSplit: "未识别到标准“第X章”标题，已按 Markdown 二/三级标题拆分，请核对。",
  singleChapter: "未识别到章节标题，已作为单章导入。",
  duplicateNumbers: (numbers: number[]) =>
    `检测到重复章节编号：${numbers.join("、")}，确认时会按预览顺序重新编号。`,
  emptyRichChapters: "部分章节正文为空，默认不导入。",
  wholeTextTitle: "导入正文",
  defaultTitle: "导入作品",
} as const;

export const mappingMessages = {
  titleRequired: "作品名称不能为空。",
  chapterRequired: "至少需要选择一个章节。",
  mappingRequired: "启用的映射必须填写原名称和新名称。",
  duplicateSourceToken: (token: string) => `“${token}”同时属于多条映射。`,
  duplicateTarget: (target: string) => `同类型实体不能同时映射为“${target}”。`,
  characterNameCollision: (name: string) => `人物映射后存在重名“${name}”，请调整映射后再确认。`,
  relationshipPersonMissing: "人物关系引用了未启用的人物映射。",
  relationshipSelf: "人物不能与自己建立关系。",
  duplicateRelationship: (a: string, b: string) => `人物关系“${a} → ${b}”重复。`,
  relationshipExists: (a: string, b: string) => `工程内已存在人物关系“${a} → ${b}”。`,
  relationshipLabelRequired: "人物关系必须填写关系名称。",
  relationshipCloseness: "人物关系亲密度必须在 0–100 之间。",
  mappedCharacterBio: (source: string) => `由导入实体映射创建；原名称：${source}`,
  mappedCharacterRole: "人物",
  mappedCharacterStatus: "导入待确认",
  directSummary: (label: string) => `由“${label}”导入；已完成用户确认的规则化实体映射。`,
  referenceTitle: (title: string) => `${title}（参考原作）`,
  referenceSummary: (label: string) => `由“${label}”导入的只读参考稿。`,
  remixTitle: (title: string) => `${title}（二次创作）`,
  remixSummary: (label: string) => `基于“${label}”生成的规则化二次创作稿；未调用 AI。`,
} as const;
