// The answer of a card's operation shown in the card itself, under the
// control that started it, as well as on the screen's own status line: a
// wrong password or a folder that cannot be used is seen where the author is
// looking, not on a line far above the card.
import { useMemo, useState, type ReactNode } from "react";
import type { RecoveryScreen } from "../../backup/recovery";

/**
 * A reporter that shows each message in the card's answer line and passes it
 * on to `forward` (the screen's status line), and that line. `succeeded`
 * tells a success from a failure, which is shown as one.
 */
export function useAnswerLine(
  forward: (text: string) => void,
  succeeded: (text: string) => boolean,
): [(text: string) => void, ReactNode] {
  const [answer, setAnswer] = useState("");
  const report = (text: string) => {
    setAnswer(text);
    forward(text);
  };
  return [report, <AnswerLine text={answer} succeeded={succeeded} key="answer" />];
}

/** The screen the card's recovery operations report to, and the card's answer line. */
export function useCardAnswer(
  screen: RecoveryScreen,
  succeeded: (text: string) => boolean,
): [RecoveryScreen, ReactNode] {
  const [answer, setAnswer] = useState("");
  const cardScreen = useMemo<RecoveryScreen>(
    () => ({
      current: () => screen.current(),
      replace: (next) => screen.replace(next),
      confirm: (question) => screen.confirm(question),
      setStatus: (text) => {
        setAnswer(text);
        screen.setStatus(text);
      },
    }),
    [screen],
  );
  return [cardScreen, <AnswerLine text={answer} succeeded={succeeded} key="answer" />];
}

function AnswerLine({ text, succeeded }: { text: string; succeeded: (text: string) => boolean }) {
  if (text === "") return null;
  return (
    <p className={`card-answer${succeeded(text) ? "" : " failed"}`} role="status">
      {text}
    </p>
  );
}
