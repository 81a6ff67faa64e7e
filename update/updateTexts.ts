/** The characters of a version the screens show. */
const shownVersionLength = 64;

/**
 * A version as the screens show it: a manifest may hold any text there, and a
 * longer one is cut between characters, with "…".
 */
function shown(version: string): string {
  const characters = Array.from(version);
  if (characters.length <= shownVersionLength) return version;
  return `${characters.slice(0, shownVersionLength).join("")}…`;
}

/** The author-facing texts of the update screens. */
export const updateTexts = {
  check: "检查更新",
  install: (version: string) => `开始升级到 ${shown(version)}`,
  checking: "正在检查安全更新……",
  checkFailed: (error: string) => `检查更新失败：${error}`,
  signedRelease: (version: string) => `发现已签名新版 ${shown(version)}`,
  localRelease: (version: string) => `发现本地验收更新 ${shown(version)}`,
  upToDate: (version: string) => `当前已是最新版 ${shown(version)}`,
  unconfigured: "公网安全更新尚未配置；当前版本可继续正常使用。",
  /** The start of the local check's failure when no local manifest can be read. */
  noLocalManifest: "读取本地更新清单失败：",
  confirmOnline: (version: string) =>
    [
      `即将安全升级到 ${shown(version)}。`,
      "Inkmeadow 会先验证官方更新签名，再核对 SHA256 与文件大小，并创建数据库快照和用于回滚的程序副本；验证全部通过后才启动覆盖升级。",
      "是否继续？",
    ].join("\n\n"),
  confirmLocal: (version: string) =>
    [
      `即将升级到 ${shown(version)}。`,
      "升级前会重新校验本地安装包 SHA256，并创建数据库快照和用于回滚的程序副本。",
      "是否继续？",
    ].join("\n\n"),
  downloading: "正在下载并验证官方签名、SHA256 与文件大小……",
  installFailed: (error: string) => `升级失败：${error}`,
};
