// Every text the import and package modules show the author, in one place.

export const packageMessages = {
  missingProject: "工程包中缺少 project.json",
  badProject: "工程包格式不正确",
  tooDeep: "工程包格式不正确：数据嵌套层级过深",
  missingWorkspace: "总包中缺少 workspace.json",
  restoreNote: "墨甸 AI 小说工作区完整备份。请在“应用设置 → 恢复工作区总包”中选择本文件。",
} as const;

export const richDocumentMessages = {
  missingDocx: "DOCX 中缺少 document.xml",
  missingContainer: "EPUB 中缺少 container.xml",
  noRootfile: "EPUB 未声明内容文件",
  missingPackage: "EPUB 内容文件不存在",
  xmlError: (part: string, detail: string) => `${part} 不是有效的 XML：${detail}`,
  tooDeep: (part: string) => `${part} 的嵌套层级过深，无法导入。`,
  entityDeclarations: (part: string) =>
    `${part} 声明了 XML 实体（<!ENTITY>），DOCX 和 EPUB 都用不到它，可能是恶意文件，已拒绝导入。`,
  footnotes: "脚注",
  importedImage: "导入图片",
  defaultChapter: "正文",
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
  spineEntries: (limit: number) =>
    `EPUB 的阅读顺序（spine）超过 ${tenThousands(limit)} 项的上限，无法导入。`,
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

export const wizardTexts = {
  launcher: "导入 / 二次创作",
  kicker: "QV-1I-A",
  headerKicker: "QV-1I-A · 本地规则化处理",
  heading: "小说导入与二次创作",
  headerNote: "所有预览和映射先保留在内存中；确认前不会写入书库，不调用真实 AI。",
  close: "关闭",
  loadingHeading: "正在解析小说",
  loadingLine: "正在本地读取文件",
  loadingNote: "不会上传文件，不会调用真实 AI，也不会在预览阶段写入书库。",
  failedHeading: "导入解析失败",
  failedNote: "文件没有写入书库。",
  previous: "上一步",
  next: "下一步",
  confirm: "确认写入",
  steps: [
    ["文件预览", "核对解析摘要"],
    ["章节校正", "调整标题与顺序"],
    ["实体映射", "修改人名与关系"],
    ["输出确认", "直接导入或二次创作"],
  ],
  // Step 1
  bookCard: "作品信息",
  titleLabel: "作品名称",
  authorLabel: "作者",
  authorPlaceholder: "可留空",
  includedChapters: "拟导入章节",
  volumes: "分卷",
  characters: "正文字符",
  fileCard: "文件解析",
  fileLabel: "文件：",
  formatLabel: "格式：",
  encodingLabel: "编码：",
  imagesLabel: "内嵌图片：",
  noWarnings: "未发现解析警告。",
  sample: "章节抽样",
  sampleColumns: ["状态", "序号", "分卷", "章节标题", "正文预览"],
  included: "导入",
  excluded: "排除",
  // Step 2
  orderNote: "修改“序号”即可调整输出顺序；确认时会按当前顺序重新编号，避免 SQLite 章节编号冲突。",
  selectedCount: (included: number, all: number) => `${included} / ${all} 章已选择`,
  chapterColumns: ["导入", "序号", "分卷", "章节标题", "正文预览"],
  // Step 3
  mappingNote:
    "候选仅由本地词频和上下文规则生成，不代表 AI 语义判断；勾选后才会创建人物或执行替换。",
  addMapping: "添加映射",
  mappingColumns: ["启用", "类型", "原名称", "新名称", "别名", "命中", ""],
  sourcePlaceholder: "原名称",
  targetPlaceholder: "新名称",
  aliasPlaceholder: "别名用、分隔",
  hits: (count: number) => `${count} 处`,
  remove: "删除",
  noMappings: "暂无候选，请手动添加映射。",
  relationshipNote: "人物关系只引用已启用的“人物”映射。",
  addRelationship: "添加人物关系",
  relationshipColumns: ["起点人物", "终点人物", "关系", "亲密度", "备注", ""],
  labelPlaceholder: "如：兄妹、搭档",
  notePlaceholder: "备注",
  noRelationships: "尚未添加人物关系。",
  needTwoPersons: "至少启用两个人物映射后才能建立关系。",
  // Step 4
  directMode: ["直接导入", "输出一部可编辑作品，并应用已确认的实体映射和人物关系。"],
  remixMode: [
    "参考稿 + 二次创作稿",
    "输出锁定的原作参考稿，以及一部具有完整独立 ID、可编辑且已应用映射的二次创作稿。",
  ],
  outputCard: "本次输出",
  outputWork: "作品：",
  outputChapters: "章节：",
  outputMappings: "启用映射：",
  outputRelationships: "人物关系：",
  outputAi: "真实 AI：",
  outputAiValue: "不会调用",
  outputFile: "原文件：",
  outputFileValue: "不会修改",
  checkCard: "确认检查",
  checkPassed: "配置检查通过。确认后才会一次性写入工作区。",
  // Status
  titleRequired: "作品名称不能为空。",
  chapterRequired: "至少需要选择一个章节。",
  writing: "正在生成独立 ID 并写入工作区…",
  written: (count: number) => `已写入 ${count} 部作品，正在重新载入书库…`,
  writeFailed: (message: string) => `写入失败：${message}`,
} as const;
