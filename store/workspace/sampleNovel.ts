// The sample book of the first start, so a new author sees a populated
// workbench. Built fresh (new ids, current time) and not normalised.

import { nowIso } from "../clock";
import { defaultChapterTargetWords, newId } from "./constants";
import type { Chapter, Novel } from "./types";

const chapterOneText = [
  "<p>雾港的夜潮来得比预报早了整整一个钟头。沈砚拖着行李箱走出长途车站时，海雾已经漫过了码头的铁栏杆，路灯只剩下一圈圈昏黄的光晕。他口袋里那封信的边角被攥得发软——信封上是母亲的字迹，邮戳却是上个月的，而母亲已经失踪了整整二十年。</p>",
  "<p>旧城区的石板路湿得发亮。他按信里写的地址找到潮汐街十七号，那是一栋早已无人居住的二层小楼，门缝里塞满了泛黄的广告单。沈砚蹲下身，在最底下摸到一只铁皮盒，盒盖上刻着一座灯塔，塔顶的位置被人用钉子反复划过，像是要把那点光抠掉。</p>",
  "<p>远处传来退潮的声响，低沉而绵长，仿佛有什么东西在海底缓缓翻身。就在这时，雾里有人喊了一声“阿砚”——那是只有母亲才会叫的乳名。沈砚猛地回头，身后只有空荡荡的街道和被雾吞没的海岸线。</p>",
].join("");

function sampleChapter(
  number: number,
  title: string,
  volumeId: string,
  now: string,
  fields: Partial<Chapter> = {},
): Chapter {
  return {
    id: newId(),
    number,
    title,
    status: "draft",
    targetWords: defaultChapterTargetWords,
    outline: "",
    content: "",
    summary: "",
    updatedAt: now,
    volumeId,
    versions: [],
    ...fields,
  };
}

export function createSampleNovel(): Novel {
  const now = nowIso();
  const volumeId = newId();
  const chapterOne = sampleChapter(1, "潮声里的旧信", volumeId, now, {
    status: "writing",
    outline:
      "沈砚收到失踪二十年的母亲寄来的信，连夜回到雾港。按信中地址找到潮汐街十七号，发现刻有灯塔的铁皮盒；退潮时雾中有人喊出他的乳名，调查由此开始。",
    summary: "沈砚带着母亲的来信回到雾港，在旧宅找到刻有灯塔的铁皮盒，并在雾中听见有人喊他的乳名。",
    content: chapterOneText,
  });
  const chapterTwo = sampleChapter(2, "退潮后的路", volumeId, now);
  const chapterThree = sampleChapter(3, "守塔人", volumeId, now);

  const shenYan = {
    id: newId(),
    name: "沈砚",
    role: "主角",
    age: "29",
    identity: "调查记者",
    personality: "冷静克制，习惯用证据说话，对亲近的人却总是欲言又止。",
    bio: "九岁那年母亲在灯塔火灾后失踪，他随父亲离开雾港，此后再没回去。成为记者后追过许多旧案，唯独不碰自己的。",
    status: "刚回到雾港，手握母亲的来信，决定查清当年的真相。",
    color: "#C9684C",
  };
  const linWanxi = {
    id: newId(),
    name: "林晚汐",
    role: "主角",
    age: "28",
    identity: "海洋气象研究员",
    personality: "敏锐、执拗，相信数据胜过相信人，但从不放过一个异常值。",
    bio: "沈砚的童年玩伴，留在雾港研究近海潮汐。近一年来她记录到多次无法解释的异常大潮，都集中在旧灯塔附近的回声区。",
    status: "正在核对异常潮汐数据，对沈砚的突然归来心存疑虑。",
    color: "#477D78",
  };
  const zhouBoyuan = {
    id: newId(),
    name: "周泊远",
    role: "配角",
    age: "57",
    identity: "退休灯塔守望员",
    personality: "寡言，固执，说话总留半句。",
    bio: "火灾当晚正在灯塔值班，事后被调离岗位，独自住在海边的旧仓库里，从不谈起那一夜。",
    status: "察觉有人在打听灯塔的旧事，开始警惕。",
    color: "#8B7355",
  };

  const mainLine = {
    id: newId(),
    name: "母亲失踪与灯塔火灾",
    type: "主线" as const,
    status: "进行中" as const,
    progress: 18,
    summary:
      "二十年前旧灯塔起火，沈砚的母亲同夜失踪。如今一封迟到的来信把沈砚拉回雾港，旧案重新浮出水面。",
    nextEvent: "沈砚循着铁皮盒里的线索找到周泊远。",
    clues: ["母亲寄来的信，邮戳是上个月", "铁皮盒上被划掉的灯塔塔顶"],
  };
  const sideLine = {
    id: newId(),
    name: "回声区与异常潮汐",
    type: "支线" as const,
    status: "进行中" as const,
    progress: 12,
    summary: "旧灯塔附近的回声区屡次出现无法解释的异常大潮，林晚汐怀疑它与当年的火灾有关。",
    nextEvent: "林晚汐发布异常大潮预警，并在退潮后的滩涂上发现一条不该存在的路。",
    clues: ["异常大潮总在午夜前后出现"],
  };
  const trustLine = {
    id: newId(),
    name: "沈砚与林晚汐的信任",
    type: "感情线" as const,
    status: "进行中" as const,
    progress: 22,
    summary: "两人是童年挚友，却因沈砚当年不告而别心存隔阂，调查迫使他们重新并肩。",
    nextEvent: "林晚汐决定把潮汐数据交给沈砚。",
    clues: [],
  };

  return {
    id: newId(),
    title: "雾港来信",
    author: "岚舟",
    genre: "悬疑 · 都市幻想",
    premise:
      "调查记者沈砚收到失踪二十年的母亲寄来的信，回到终年多雾的海港小城。他与研究异常潮汐的童年好友林晚汐一起，追查旧灯塔火灾与母亲失踪背后的秘密。",
    worldview:
      "雾港是一座被海雾包围的小城，潮汐异常频繁。旧灯塔附近的海域被当地人称为“回声区”，据说退潮时能听见过去的声音。城里的老人对二十年前那场火灾讳莫如深。",
    targetWords: 280000,
    outline:
      "第一卷：归潮——沈砚回到雾港，循着来信找到旧宅与守塔人，发现火灾当夜的值班记录缺失。\n第二卷：回声——回声区的异常潮汐愈演愈烈，沈砚与林晚汐在退潮后的路上接近母亲留下的真相。\n第三卷：退雾——灯塔重燃，失踪之谜揭晓，两人选择如何面对被改写的过去。",
    createdAt: now,
    updatedAt: now,
    volumes: [
      {
        id: volumeId,
        title: "卷一 · 归潮",
        outline: "沈砚回到雾港，重遇林晚汐，结识守塔人周泊远，确认母亲的来信并非恶作剧。",
        order: 1,
      },
    ],
    chapters: [chapterOne, chapterTwo, chapterThree],
    characters: [shenYan, linWanxi, zhouBoyuan],
    relationships: [
      {
        id: newId(),
        sourceCharacterId: shenYan.id,
        targetCharacterId: linWanxi.id,
        label: "童年挚友 · 尚有隔阂",
        closeness: 62,
        note: "沈砚当年不告而别，林晚汐至今没有原谅。",
        updatedAt: now,
      },
      {
        id: newId(),
        sourceCharacterId: shenYan.id,
        targetCharacterId: zhouBoyuan.id,
        label: "调查者与知情人",
        closeness: 18,
        note: "周泊远是火灾当夜的值班人，对沈砚的来访保持戒备。",
        updatedAt: now,
      },
      {
        id: newId(),
        sourceCharacterId: linWanxi.id,
        targetCharacterId: zhouBoyuan.id,
        label: "研究合作",
        closeness: 45,
        note: "林晚汐常向周泊远请教灯塔一带的潮汐旧事。",
        updatedAt: now,
      },
    ],
    plotLines: [mainLine, sideLine, trustLine],
    timeline: [
      {
        id: newId(),
        date: "故事前 20 年",
        title: "旧灯塔发生火灾",
        chapterId: null,
        description: "旧灯塔在一个起雾的夜里起火，沈砚的母亲同夜失踪，值班的周泊远事后被调离。",
        characterIds: [shenYan.id, zhouBoyuan.id],
        plotLineIds: [mainLine.id],
      },
      {
        id: newId(),
        date: "第 1 天 · 22:40",
        title: "沈砚抵达雾港",
        chapterId: chapterOne.id,
        description: "沈砚带着母亲的来信在夜潮中抵达雾港，直奔潮汐街十七号。",
        characterIds: [shenYan.id],
        plotLineIds: [mainLine.id],
      },
      {
        id: newId(),
        date: "第 2 天 · 清晨",
        title: "异常大潮预警",
        chapterId: null,
        description: "林晚汐根据观测数据发布异常大潮预警，预计回声区将出现罕见的低潮位。",
        characterIds: [linWanxi.id],
        plotLineIds: [sideLine.id],
      },
    ],
    foreshadows: [
      {
        id: newId(),
        title: "退潮后出现的路",
        status: "待推进",
        description: "退潮时回声区的滩涂上会露出一条石路，当地人说它通向“过去”。",
        introducedChapterId: chapterOne.id,
        latestChapterId: chapterOne.id,
        plannedResolution: "第一卷末，沈砚和林晚汐沿这条路找到母亲留下的第二封信。",
      },
      {
        id: newId(),
        title: "缺失的值班记录",
        status: "推进中",
        description: "火灾当夜的灯塔值班记录被人撕去了三页。",
        introducedChapterId: chapterOne.id,
        latestChapterId: chapterOne.id,
        plannedResolution: "周泊远交出私藏的残页，揭示当夜还有第三个人在塔上。",
      },
      {
        id: newId(),
        title: "有人喊沈砚的乳名",
        status: "待推进",
        description: "雾中有人喊出只有母亲才知道的乳名“阿砚”。",
        introducedChapterId: chapterOne.id,
        latestChapterId: chapterOne.id,
        plannedResolution: "真相揭晓时说明喊声来自回声区保存下来的旧录音。",
      },
    ],
  };
}
