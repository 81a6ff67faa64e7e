import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { causePhrases as p } from "./errorCauses";
import { errorText, plainErrorText } from "./errorText";
import { installFakeShell, removeFakeShell } from "./persistence/testing/fakeShell";
import { RealSqlBridge } from "./testing/realSqlBridge";

describe("a raw cause becomes its phrase", () => {
  // Each raw text as its source writes it, in the sentence that carries it.
  it.each([
    ["读取同步快照失败：No such file or directory", `读取同步快照失败：${p.fileMissing}`],
    ["创建临时备份失败：Permission denied", `创建临时备份失败：${p.noPermission}`],
    ["写入临时备份失败：No space left on device", `写入临时备份失败：${p.diskFull}`],
    ["写入临时备份失败：Disk quota exceeded", `写入临时备份失败：${p.diskFull}`],
    ["提交备份文件失败：Read-only file system", `提交备份文件失败：${p.readOnly}`],
    ["无法读取待校验文件：Invalid argument", `无法读取待校验文件：${p.notAFile}`],
    ["创建同步目录失败：Not a directory", `创建同步目录失败：${p.notAFolder}`],
    ["创建备份目录失败：File exists", `创建备份目录失败：${p.fileExists}`],
    [
      "文件未能保存：Error opening file “/home/作者/下载/书.txt”: No space left on device",
      `文件未能保存：${p.diskFull}`,
    ],
    // The back-end's JSON parser.
    [
      "备份 JSON 格式错误：[json.exception.parse_error.101] parse error at line 2, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or literal",
      `备份 JSON 格式错误：${p.truncated}`,
    ],
    [
      "备份 JSON 格式错误：[json.exception.parse_error.101] parse error at line 3, column 7: syntax error while parsing object - invalid literal; last read: '\"a\": x'; expected value",
      `备份 JSON 格式错误：${p.notJsonAt("3", "7")}`,
    ],
    [
      "无法解析模型返回内容：[json.exception.type_error.302] type must be string, but is number",
      `无法解析模型返回内容：${p.unexpectedShape}`,
    ],
    [
      "无法解析模型返回内容：JSON nested deeper than 256 levels",
      `无法解析模型返回内容：${p.tooDeep}`,
    ],
    [
      "invalid args `payload` for command `write_sync_snapshot`: JSON nested deeper than 256 levels",
      p.tooDeep,
    ],
    [
      '无法解析模型返回内容：the key "title" occurs twice in one object',
      `无法解析模型返回内容：${p.duplicateKey}`,
    ],
    [
      "存储的工作区数据过大：the document would take more than 1000 characters",
      `存储的工作区数据过大：${p.tooLarge}`,
    ],
    ["staged texts would take more than 1073741824 bytes", p.tooLarge],
    // The page's JSON parser, in WebKit's words and in V8's.
    ["JSON Parse error: Unexpected EOF", p.truncated],
    ['JSON Parse error: Unexpected identifier "not"', p.notJson],
    ["Unexpected end of JSON input", p.truncated],
    [`Unexpected token 'o', "not json" is not valid JSON`, p.notJson],
    ["RangeError: Maximum call stack size exceeded.", p.tooDeep],
    ["恢复失败：Error: Invalid workspace backup", `恢复失败：${p.notWorkspace}`],
    [
      "工程包格式不正确（novel.chapters[3] is not an object）",
      `工程包格式不正确（${p.unexpectedShape}）`,
    ],
    ["模型 JSON 自动修复失败：not an object", `模型 JSON 自动修复失败：${p.unexpectedShape}`],
    [
      "OEBPS/c1.xhtml 不是有效的 XML：error on line 3 at column 5: Opening and ending tag mismatch: p line 0 and x",
      `OEBPS/c1.xhtml 不是有效的 XML：${p.notXmlAt("3", "5")}`,
    ],
    // SQLite, through the SQL bridge and as the snapshot check passes it on.
    [
      "error returned from database: (code: 11) database disk image is malformed",
      p.databaseDamaged,
    ],
    [
      "error returned from database: (code: 267) database disk image is malformed",
      p.databaseDamaged,
    ],
    ["error returned from database: (code: 26) file is not a database", p.notADatabase],
    ["error returned from database: (code: 13) database or disk is full", p.diskFull],
    ["error returned from database: (code: 5) database is locked", p.databaseBusy],
    ["error returned from database: (code: 1) no such table: novels", p.databaseFailed],
    [
      "快照完整性检查失败：*** in database main ***\nPage 7 is never used",
      `快照完整性检查失败：${p.databaseDamaged}`,
    ],
    [
      "SQLite 文件过短或损坏：file is shorter than 16 bytes",
      `SQLite 文件过短或损坏：${p.notADatabase}`,
    ],
    ["attempted to acquire a connection on a closed pool", p.databaseClosed],
    ["pool timed out while waiting for an open connection", p.databaseBusy],
    ["stream did not contain valid UTF-8", p.notUtf8],
    // The ZIP reader.
    [
      "文件不是可读取的 ZIP 压缩包（invalid zip data）。",
      `文件不是可读取的 ZIP 压缩包（${p.damaged}）。`,
    ],
    [
      "文件不是可读取的 ZIP 压缩包（invalid block type）。",
      `文件不是可读取的 ZIP 压缩包（${p.damaged}）。`,
    ],
    [
      "文件不是可读取的 ZIP 压缩包（找不到目录结尾）。",
      `文件不是可读取的 ZIP 压缩包（${p.damaged}）。`,
    ],
    [
      "导入工程包失败：文件不是可读取的 ZIP 压缩包（记录超出文件）。",
      `导入工程包失败：文件不是可读取的 ZIP 压缩包（${p.damaged}）。`,
    ],
    // The network library and the keyring.
    [
      "连接模型接口失败：Failed to connect to 127.0.0.1 port 9 after 0 ms: Couldn't connect to server",
      `连接模型接口失败：${p.connectFailed}`,
    ],
    [
      "连接模型接口失败：Could not resolve host: nowhere.invalid",
      `连接模型接口失败：${p.hostUnknown}`,
    ],
    [
      "连接模型接口失败：Connection timed out after 30001 milliseconds",
      `连接模型接口失败：${p.timedOut}`,
    ],
    [
      "下载或验证官方更新签名失败：Operation too slow. Less than 1024 bytes/sec transferred the last 60 seconds",
      `下载或验证官方更新签名失败：${p.timedOut}`,
    ],
    [
      "连接模型接口失败：SSL certificate problem: self-signed certificate",
      `连接模型接口失败：${p.certificate}`,
    ],
    [
      "续写失败：读取流式响应失败：transfer closed with outstanding read data remaining；精简重试和备用模型均失败：Could not resolve host: api.example.com",
      `续写失败：读取流式响应失败：${p.connectionLost}；精简重试和备用模型均失败：${p.hostUnknown}`,
    ],
    [
      "读取流式响应失败：Failure when receiving data from the peer",
      `读取流式响应失败：${p.connectionLost}`,
    ],
    [
      "读取 API 密钥状态失败：Couldn't access platform secure storage: The name org.freedesktop.secrets was not provided by any .service files",
      `读取 API 密钥状态失败：${p.keyringUnavailable}`,
    ],
    // A JavaScript error after the program's sentence, and raw text that names
    // no known cause and is not Chinese at all.
    ["导出线程无法运行：SyntaxError: bad script", `导出线程无法运行：${p.internal}`],
    ["TypeError: undefined is not an object (evaluating 'novel.chapters')", p.internal],
    ["Command load_everything not found", p.internal],
    ["", p.internal],
  ])("%s", (raw, shown) => {
    expect(plainErrorText(raw)).toBe(shown);
  });
});

describe("what stays as it is", () => {
  it.each([
    // The program's own sentences, with the English that belongs to them.
    "官方更新安装包大小不匹配：expected=10 actual=12",
    "备份文件已不存在（可能已被自动清理或移走）：auto-1700000000000.json",
    "请先确认或放弃当前 AI 预览，再发起其他 AI 生成。",
    "接口地址必须使用 HTTPS；仅本机 localhost、127.0.0.1 或 ::1 可以使用 HTTP",
    "生成任务已取消",
    // A provider's own message follows its sentence, whatever its words.
    "模型鉴权失败（401 Unauthorized），请检查 API 密钥、模型权限和接口地址。Incorrect API key provided",
    "模型接口返回 400 Bad Request：Invalid argument",
    "模型服务暂时不可用（503 Service Unavailable），作品数据未受影响，请稍后重试。upstream: No such file or directory",
    "模型供应商的内容安全服务拒绝了本次请求（451）。应用会对审稿和情报提取自动精简重试，并在仍被拦截时使用本地分析。",
  ])("%s", (text) => {
    expect(plainErrorText(text)).toBe(text);
  });

  it("drops an error's kind before a Chinese message", () => {
    expect(plainErrorText("Error: 第 1 批应生成 12 章，实际返回 11 章，请重新生成")).toBe(
      "第 1 批应生成 12 章，实际返回 11 章，请重新生成",
    );
    expect(errorText(new Error("请先填写模型名称"))).toBe("请先填写模型名称");
  });
});

describe("the raw text goes to the diagnostic log", () => {
  let bridge: RealSqlBridge;
  beforeAll(() => {
    bridge = new RealSqlBridge();
  });
  afterAll(() => bridge.stop());
  beforeEach(() => {
    installFakeShell(bridge.appCommands(["write_diagnostic_log", "read_diagnostic_log"]));
    return removeFakeShell;
  });

  /** Waits for the log to hold `text`; answers the whole log. */
  async function logHolding(text: string): Promise<string> {
    for (let attempt = 0; attempt < 100; attempt += 1) {
      const log = await bridge.callApp<string>("read_diagnostic_log");
      if (log.includes(text)) return log;
      await new Promise((done) => setTimeout(done, 20));
    }
    return bridge.callApp<string>("read_diagnostic_log");
  }

  it("logs a hidden cause with the error's kind, and nothing for a text shown whole", async () => {
    let parseError: unknown;
    try {
      JSON.parse('{"novels": [');
    } catch (error) {
      parseError = error;
    }
    expect(errorText(parseError)).toBe(p.truncated);
    expect(errorText("读取同步快照失败：No such file or directory")).toBe(
      `读取同步快照失败：${p.fileMissing}`,
    );
    expect(errorText(new Error("请先填写模型名称"))).toBe("请先填写模型名称");

    const log = await logHolding("No such file or directory");
    expect(log).toMatch(/\[ERROR\] Shown to the author in plain words: SyntaxError: .*JSON/);
    expect(log).toContain(
      "[ERROR] Shown to the author in plain words: 读取同步快照失败：No such file or directory",
    );
    expect(log).not.toContain("请先填写模型名称");
  });
});
