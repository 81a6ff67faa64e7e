// A small workspace that fills every mirrored table at least once.

import { chapter, novel, workspace } from "../../workspace/testing/fixtures";
import type { AgentSession, Workspace } from "../../workspace/types";

const time = "2026-02-01T08:00:00.000Z";

export function agentSession(id: string, chapterId: string): AgentSession {
  return {
    id,
    novelId: "n1",
    chapterId,
    providerId: "p1",
    request: "规划下一章",
    status: "completed",
    createdAt: time,
    updatedAt: time,
    steps: [
      { id: `${id}-s1`, label: "读取设定", status: "completed" },
      { id: `${id}-s2`, label: "读取章节", status: "completed", detail: "第 1 章" },
      { id: `${id}-s3`, label: "生成提案", status: "failed" },
    ],
    toolCalls: [
      {
        id: `${id}-t1`,
        name: "read_chapter",
        status: "completed",
        summary: "读了第 1 章",
        createdAt: time,
      },
    ],
  };
}

export function richWorkspace(): Workspace {
  const first = chapter("c1", 1, {
    content: "<p>雨<strong>夜</strong></p>",
    versions: [
      { id: "v1", label: "AI 续写前", content: "<p>旧稿</p>", createdAt: time },
      { id: "v2", label: "手动快照", content: "<p>更旧</p>", createdAt: time },
    ],
  });
  const second = chapter("c2", 2, {
    goal: "找到灯塔",
    characterIds: ["ch1"],
    volumeId: "n1-v1",
    styleId: "s2",
    reviewReport: { id: "r1", createdAt: time, overallScore: 80, summary: "好", dimensions: [] },
  });
  return workspace(
    [
      novel("n1", {
        archived: true,
        chapters: [first, second],
        characters: [
          {
            id: "ch1",
            name: "林澜",
            role: "主角",
            age: "27",
            identity: "记者",
            personality: "执拗",
            bio: "",
            status: "寻找真相",
            color: "#766A5F",
            memories: [{ id: "m1", chapterId: "c1", text: "收到旧信", createdAt: time }],
          },
          {
            id: "ch2",
            name: "周沉",
            role: "配角",
            age: "",
            identity: "",
            personality: "",
            bio: "",
            status: "",
            color: "#000000",
          },
        ],
        relationships: [
          {
            id: "r1",
            sourceCharacterId: "ch1",
            targetCharacterId: "ch2",
            label: "旧识",
            closeness: 60,
            note: "",
            updatedAt: time,
            history: [
              {
                id: "h1",
                chapterId: "c2",
                text: "重逢",
                closenessBefore: 50,
                closenessAfter: 60,
                createdAt: time,
              },
            ],
          },
        ],
        plotLines: [
          {
            id: "pl1",
            name: "旧信之谜",
            type: "主线",
            status: "进行中",
            progress: 30,
            summary: "",
            nextEvent: "",
            clues: ["邮戳"],
          },
        ],
        timeline: [
          {
            id: "e1",
            date: "第 1 天",
            title: "收信",
            chapterId: "c1",
            description: "",
            characterIds: ["ch1"],
            plotLineIds: [],
          },
        ],
        foreshadows: [
          {
            id: "f1",
            title: "邮戳",
            status: "待推进",
            description: "",
            introducedChapterId: "c1",
            latestChapterId: null,
            plannedResolution: "",
          },
        ],
        contextSummaries: [
          {
            id: "cs1",
            fromChapter: 1,
            toChapter: 2,
            summary: "开端",
            majorEvents: [],
            characterChanges: [],
            plotProgress: [],
            foreshadows: [],
            unresolvedConflicts: [],
            createdAt: time,
            stale: true,
          },
        ],
        canonEntries: [
          {
            id: "k1",
            category: "不可更改",
            title: "灯塔",
            content: "灯塔在北岸",
            sourceChapterId: "c1",
            sourceChapterIds: ["c1"],
            locked: true,
            updatedAt: time,
          },
        ],
        memoryIssueResolutions: [
          {
            issueKey: "knowledge-source:k0",
            issueFingerprint: "x",
            disposition: "ignored",
            note: "",
            resolvedAt: time,
          },
        ],
      }),
    ],
    {
      aiProviders: [
        {
          id: "p1",
          name: "甲",
          baseUrl: "https://a.example",
          model: "m",
          temperature: 0.7,
          maxTokens: 4096,
          requiresApiKey: true,
        },
        {
          id: "p2",
          name: "乙",
          baseUrl: "http://localhost:11434",
          model: "q",
          temperature: 1,
          maxTokens: 2048,
          requiresApiKey: false,
          protocol: "gemini",
          inputPricePerMillion: 2,
        },
        {
          id: "p3",
          name: "丙",
          baseUrl: "https://c.example",
          model: "r",
          temperature: 0.5,
          maxTokens: 1024,
          requiresApiKey: true,
        },
      ],
      activeProviderId: "p2",
      writingStyles: [
        {
          id: "s1",
          name: "克制",
          description: "",
          tropes: "",
          vocabulary: "",
          bannedWords: "",
          dialogueRequirements: "",
          descriptionPreferences: "",
        },
        {
          id: "s2",
          name: "快节奏",
          description: "",
          tropes: "",
          vocabulary: "",
          bannedWords: "",
          dialogueRequirements: "",
          descriptionPreferences: "",
        },
      ],
      activeStyleId: "s2",
      generationTasks: [
        {
          id: "g1",
          novelId: "n1",
          chapterId: "c1",
          action: "draft",
          status: "completed",
          providerId: "p1",
          createdAt: time,
          updatedAt: time,
          promptTokens: 120,
        },
      ],
      agentSessions: [agentSession("a1", "c1")],
    },
  );
}
