// The first frame takes the look the author had at the last start: the stored
// library, whose preferences hold it, arrives only after that frame may be
// out, and a dark theme must not start light.
import { applyAppearance, rememberedAppearance, systemPrefersDark } from "../../ui/root/appearance";

applyAppearance(document.documentElement, rememberedAppearance(), systemPrefersDark);
