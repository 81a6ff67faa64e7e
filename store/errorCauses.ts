// The causes of a failure as the author reads them. A failure's text often
// ends in the underlying error's own words: the system's ("No such file or
// directory"), SQLite's, the JSON parsers' of the back-end and of the page,
// the network library's, the ZIP reader's. Each rule below recognises one such
// cause and names the short Chinese phrase shown in its place; the raw text
// goes to the diagnostic log (errorText.ts).

/** The phrases shown in place of a raw cause. */
export const causePhrases = {
  fileMissing: "文件不存在",
  fileExists: "同名文件已存在",
  noPermission: "没有访问权限",
  readOnly: "磁盘或文件只读，无法写入",
  diskFull: "磁盘空间不足",
  diskError: "磁盘读写出错",
  notAFile: "不是普通文件",
  notAFolder: "路径中有一级不是文件夹",
  isAFolder: "这是文件夹，不是文件",
  nameTooLong: "文件名过长",
  linkInPath: "路径中有符号链接",
  damaged: "文件已损坏",
  truncated: "内容不完整，文件可能已损坏",
  notJson: "不是有效的 JSON 格式",
  notJsonAt: (line: string, column: string) =>
    `不是有效的 JSON 格式（第 ${line} 行第 ${column} 列）`,
  unexpectedShape: "内容不是预期的格式",
  notXmlAt: (line: string, column: string) => `第 ${line} 行第 ${column} 列格式错误`,
  notUtf8: "不是有效的 UTF-8 文本",
  notWorkspace: "不是有效的工作区备份（缺少作品列表）",
  empty: "内容为空",
  tooLarge: "文件过大",
  tooDeep: "数据嵌套层级过深",
  duplicateKey: "数据中有重复的字段",
  databaseDamaged: "数据库文件已损坏",
  notADatabase: "不是有效的 SQLite 数据库文件",
  databaseUnopenable: "无法打开数据库文件",
  databaseBusy: "数据库正忙，请稍后重试",
  databaseClosed: "数据库连接已关闭",
  databaseFailed: "数据库操作失败",
  hostUnknown: "无法解析服务器地址",
  proxyUnknown: "无法解析代理服务器地址",
  connectFailed: "无法连接到服务器",
  timedOut: "连接超时",
  certificate: "服务器证书校验失败",
  secureConnection: "无法建立安全连接",
  connectionLost: "网络连接中断",
  keyringUnavailable: "无法访问系统密钥环",
  keyringFailed: "系统密钥环出错",
  internal: "程序内部错误（详情已写入诊断日志）",
} as const;

type Phrase = string | ((match: RegExpMatchArray) => string);

interface CauseRule {
  /** Searched for in one piece of a failure's text (see errorText.ts). */
  pattern: RegExp;
  phrase: Phrase;
}

const p = causePhrases;

/** SQLite's primary result codes (the low byte of an extended code) that the author can act on. */
const sqliteCodePhrases: Record<number, string> = {
  5: p.databaseBusy, // SQLITE_BUSY
  6: p.databaseBusy, // SQLITE_LOCKED
  8: p.readOnly, // SQLITE_READONLY
  10: p.diskError, // SQLITE_IOERR
  11: p.databaseDamaged, // SQLITE_CORRUPT
  13: p.diskFull, // SQLITE_FULL
  14: p.databaseUnopenable, // SQLITE_CANTOPEN
  26: p.notADatabase, // SQLITE_NOTADB
};

function sqlitePhrase(match: RegExpMatchArray): string {
  return sqliteCodePhrases[Number(match[1]) & 0xff] ?? p.databaseFailed;
}

function backEndJsonPhrase(match: RegExpMatchArray): string {
  const [, kind, detail] = match;
  if (kind !== "parse_error") return p.unexpectedShape;
  if (/unexpected end of input/.test(detail)) return p.truncated;
  const at = /line (\d+), column (\d+)/.exec(detail);
  return at ? p.notJsonAt(at[1], at[2]) : p.notJson;
}

/** First match wins; a rule names the whole piece it is found in. */
export const causeRules: readonly CauseRule[] = [
  // SQLite through the SQL bridge, by result code.
  { pattern: /error returned from database: \(code: (\d+)\)/, phrase: sqlitePhrase },
  // The back-end's JSON parser.
  { pattern: /\[json\.exception\.([a-z_]+)\.\d+\] (.*)/s, phrase: backEndJsonPhrase },
  { pattern: /JSON nested deeper than \d+ levels/, phrase: p.tooDeep },
  { pattern: /JSON text of \d+ bytes is larger than/, phrase: p.tooLarge },
  { pattern: /the key ".*" occurs twice in one object/s, phrase: p.duplicateKey },
  // The stored document's and the staging buffer's size bounds.
  { pattern: /would take more than \d+ (?:characters|bytes)/, phrase: p.tooLarge },
  // The page's JSON parser: WebKit's words, then V8's (the page tests run on Node).
  { pattern: /JSON Parse error: Unexpected EOF|Unexpected end of JSON input/, phrase: p.truncated },
  { pattern: /JSON Parse error|is not valid JSON|in JSON at position \d+/, phrase: p.notJson },
  { pattern: /Maximum call stack size exceeded|too much recursion/, phrase: p.tooDeep },
  { pattern: /Invalid workspace backup/, phrase: p.notWorkspace },
  // The workspace normaliser's and the model-output parsers' words for a value of the wrong kind.
  { pattern: /^\s*(?:[\w.[\]]+ is )?not (?:an object|a list)\s*$/, phrase: p.unexpectedShape },
  // The XML parser (libxml2 in the web view) on an imported document.
  {
    pattern: /error on line (\d+) at column (\d+)/,
    phrase: (match) => p.notXmlAt(match[1], match[2]),
  },
  { pattern: /^\s*empty payload\s*$/, phrase: p.empty },
  // SQLite's own messages, as the snapshot checks pass them on.
  {
    pattern: /\*\*\* in database \w+ \*\*\*|database disk image is malformed/,
    phrase: p.databaseDamaged,
  },
  { pattern: /file is not a database|file is shorter than 16 bytes/, phrase: p.notADatabase },
  { pattern: /database or disk is full/, phrase: p.diskFull },
  { pattern: /unable to open database file/, phrase: p.databaseUnopenable },
  { pattern: /attempt to write a readonly database/, phrase: p.readOnly },
  { pattern: /database (?:table )?is locked|pool timed out while waiting/, phrase: p.databaseBusy },
  { pattern: /disk I\/O error|Input\/output error/, phrase: p.diskError },
  {
    pattern: /acquire a connection on a closed pool|^\s*database \S+ not loaded\s*$/,
    phrase: p.databaseClosed,
  },
  // The system's words for a failed file operation.
  { pattern: /No such file or directory/, phrase: p.fileMissing },
  { pattern: /File exists/, phrase: p.fileExists },
  { pattern: /Permission denied|Operation not permitted/, phrase: p.noPermission },
  { pattern: /Read-only file system/, phrase: p.readOnly },
  { pattern: /No space left on device|Disk quota exceeded/, phrase: p.diskFull },
  { pattern: /File too large/, phrase: p.tooLarge },
  { pattern: /Is a directory/, phrase: p.isAFolder },
  { pattern: /Not a directory/, phrase: p.notAFolder },
  { pattern: /File name too long/, phrase: p.nameTooLong },
  { pattern: /Too many levels of symbolic links/, phrase: p.linkInPath },
  // The back-end answers EINVAL's words for a file that is no regular file.
  { pattern: /^\s*Invalid argument\s*$/, phrase: p.notAFile },
  { pattern: /stream did not contain valid UTF-8|invalid UTF-8 data/, phrase: p.notUtf8 },
  // The ZIP reader's (fflate's) words for a damaged archive.
  {
    pattern:
      /invalid zip data|^\s*(?:unexpected EOF|invalid block type|invalid length\/literal|invalid distance)\s*$/,
    phrase: p.damaged,
  },
  // The archive reader's own words for an archive cut short or with broken
  // records (io/zipEntry.ts): exact, but not the author's.
  {
    pattern:
      /^\s*(?:找不到目录结尾|记录超出文件|目录记录损坏|缺少 ZIP64 目录结尾|ZIP64 目录结尾损坏)\s*$/,
    phrase: p.damaged,
  },
  // The network library's (curl's) words.
  { pattern: /Could(?:n't| not) resolve proxy/, phrase: p.proxyUnknown },
  { pattern: /Could(?:n't| not) resolve host/, phrase: p.hostUnknown },
  {
    pattern: /Failed to connect to|Could(?:n't| not) connect to server|Connection refused/,
    phrase: p.connectFailed,
  },
  {
    pattern: /Timeout was reached|[Tt]imed out after \d+|Operation too slow/,
    phrase: p.timedOut,
  },
  {
    pattern:
      /SSL certificate problem|SSL peer certificate|certificate verify failed|no alternative certificate subject name/,
    phrase: p.certificate,
  },
  { pattern: /SSL connect error|TLS connect error/, phrase: p.secureConnection },
  {
    pattern:
      /Failure when receiving data|Failed sending data|Recv failure|Send failure|Empty reply from server|Server returned nothing|Connection reset by peer|transfer closed with/,
    phrase: p.connectionLost,
  },
  // The keyring (platform/secret_service_store.cpp).
  { pattern: /Couldn't access platform secure storage/, phrase: p.keyringUnavailable },
  { pattern: /Platform secure storage failure/, phrase: p.keyringFailed },
];

/** The phrase for a piece of a failure's text, or null when no rule knows it. */
export function causePhrase(piece: string): string | null {
  for (const rule of causeRules) {
    const match = piece.match(rule.pattern);
    if (match) return typeof rule.phrase === "string" ? rule.phrase : rule.phrase(match);
  }
  return null;
}
