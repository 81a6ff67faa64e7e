// A stored provider as the settings page and the model calls use it: the
// document may come from a backup edited by hand or from another version.
import { normalizeProvider, type PromptVersion, type Provider } from "../../gateway/providers";
import { newId } from "./constants";
import {
  promptVersionFields,
  providerFields,
  providerOptionalFields,
  recordsIn,
  withOptionalFields,
  withSoundFields,
  withTimes,
} from "./recordFields";
import { withUniqueIds } from "./uniqueIds";

/**
 * The saved versions of a provider's prompt that are records, each with sound
 * fields and an id of its own; undefined when there is no list. `now` stamps
 * a version without a time.
 */
function soundPromptHistory(stored: unknown, now: string): PromptVersion[] | undefined {
  if (!Array.isArray(stored)) return undefined;
  const versions = withUniqueIds(recordsIn<PromptVersion>(stored), new Set(), newId).map(
    (version) => withTimes(withSoundFields(version, promptVersionFields), ["createdAt"], now),
  );
  const unchanged =
    versions.length === stored.length && versions.every((version, i) => version === stored[i]);
  return unchanged ? (stored as PromptVersion[]) : versions;
}

/** `stored` with sound fields and its defaults filled; the record itself when nothing needed it. */
export function loadProvider(stored: Provider, now: string): Provider {
  const provider = normalizeProvider(
    withOptionalFields(withSoundFields(stored, providerFields), providerOptionalFields),
  );
  if (provider.promptHistory == null) return provider;
  const promptHistory = soundPromptHistory(provider.promptHistory, now);
  if (promptHistory === provider.promptHistory) return provider;
  const { promptHistory: _dropped, ...rest } = provider;
  return promptHistory ? { ...rest, promptHistory } : rest;
}
