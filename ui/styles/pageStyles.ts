// Every page's stylesheet, loaded with the main module although the pages
// themselves load later (ui/root/sectionPagesLoader.ts): a page never shows
// unstyled, and the cascade keeps this order, with main.css after it. A new
// page's stylesheet goes here too.
import "../workbench/panels/agentPanel.css";
import "../workbench/workbench.css";
import "../settings/aiSettings.css";
import "../preferences/appSettings.css";
import "../characters/characters.css";
import "../relations/relations.css";
import "../plots/plots.css";
import "../timeline/timeline.css";
import "../foreshadow/foreshadow.css";
import "../common/storyPages.css";
import "../toolPages/toolPages.css";
import "../studio/studio.css";
import "../search/search.css";
import "../outline/outline.css";
import "../volumes/volumes.css";
import "../novelSettings/novelSettings.css";
