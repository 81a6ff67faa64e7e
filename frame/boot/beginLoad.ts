// The entry script's first import, so that it runs before the entry's other
// modules: the back-end reads the stored library while they and the main
// module load. A failed load is the root's to report.
import { beginStartupLoad } from "../../ui/root/startupLoad";

void beginStartupLoad().catch(() => {});
