// The shell's own rules, injected with the shell so that they always travel
// with its markup.
export const shellStyle = `
.ai-first-shell .sidebar { display: none !important; }
.ai-first-shell .app-shell { grid-template-columns: 188px minmax(0, 1fr); }
.ai-first-shell .app-shell > .main-stage { grid-column: 2; min-width: 0; }
.ai-first-nav {
  position: fixed; left: 0; top: 32px; bottom: 0; width: 188px; z-index: 80;
  overflow-y: auto; box-sizing: border-box; padding: 16px 12px 14px;
  display: flex; flex-direction: column; gap: 4px;
  background: #292b2a; color: #ece9e2; border-right: 1px solid #202120;
}
.ai-first-nav::-webkit-scrollbar { width: 8px; }
.ai-first-nav::-webkit-scrollbar-thumb { background: #474a48; border-radius: 4px; }
.ai-first-nav::-webkit-scrollbar-track { background: transparent; }
.ai-first-nav .nav-brand { padding: 4px 8px 16px; border-bottom: 1px solid #3a3c3b; margin-bottom: 10px; }
.ai-first-nav .nav-brand strong { display: block; font-size: 17px; letter-spacing: .02em; color: #fff; }
.ai-first-nav .nav-brand span { display: block; margin-top: 6px; font-size: 12px; line-height: 1.5; color: #b6b1a8; }
.ai-first-nav button {
  display: flex; align-items: center; gap: 9px; width: 100%; min-height: 40px; padding: 0 12px;
  border: 0; border-radius: 7px; background: transparent; color: inherit; font: inherit; font-size: 14px;
  text-align: left; cursor: pointer; white-space: nowrap;
}
.ai-first-nav button:hover { background: #363836; }
.ai-first-nav button.active { background: #47423e; color: #fff; font-weight: 600; }
.ai-first-nav button.active::before {
  content: ""; width: 4px; height: 4px; border-radius: 50%; background: #df8d72; flex: none; margin-left: -6px;
}
.ai-first-nav .nav-sub { display: flex; flex-direction: column; gap: 2px; margin: 0 0 4px 14px; }
.ai-first-nav .nav-sub button { min-height: 34px; font-size: 13px; color: #cfcac1; }
.ai-first-nav .nav-sign { margin-left: auto; font-size: 16px; color: #b6b1a8; }
.ai-first-nav .more-tools { margin: 2px 0 6px; padding: 10px 8px; border-radius: 9px; background: #222423; }
.ai-first-nav .more-tools p { margin: 0 4px 8px; font-size: 12px; line-height: 1.6; color: #a9a49b; }
.ai-first-nav .more-tools button { min-height: 32px; font-size: 13px; }
/* Held at the foot of the navigation while a long list (more tools) scrolls
   under it: the model and its advanced settings toggle stay within reach. */
.ai-first-nav .nav-status {
  position: sticky; bottom: 0; flex: none;
  margin-top: auto; padding: 12px 10px; border-radius: 9px; background: #222423; font-size: 12px; line-height: 1.6;
  box-shadow: 0 -10px 14px #292b2a, 0 14px 0 0 #292b2a;
}
.ai-first-nav .nav-status > span { display: block; color: #a9a49b; }
.ai-first-nav .nav-status strong { display: block; color: #fff; font-weight: 600; }
.ai-first-nav .nav-status strong > span { display: block; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
.ai-first-nav .nav-status button { min-height: 30px; margin-top: 8px; padding: 0 8px; font-size: 12px; background: #363836; justify-content: center; }
/* A sub-entry's icon belongs to the rail of icons below. */
.ai-first-nav .nav-sub-icon { display: none; }
@media (max-width: 1199px) {
  .ai-first-shell .app-shell { grid-template-columns: 164px minmax(0, 1fr); }
  .ai-first-nav { width: 164px; }
  .ai-first-nav button { padding: 0 10px; }
}
/* Beside the chapter workbench in a window up to 1280 px wide the navigation
   is a rail of icons, each naming itself in its tooltip, so that the chapter
   text keeps a line of a readable length. */
@media (max-width: 1280px) {
  .ai-first-shell.workbench-open .app-shell,
  :root[data-focus="true"] .ai-first-shell.workbench-open .app-shell { grid-template-columns: 60px minmax(0, 1fr); }
  .ai-first-shell.workbench-open .ai-first-nav { width: 60px; padding: 14px 8px; }
  .ai-first-shell.workbench-open .ai-first-nav .nav-brand,
  .ai-first-shell.workbench-open .ai-first-nav .nav-label,
  .ai-first-shell.workbench-open .ai-first-nav .nav-sign,
  .ai-first-shell.workbench-open .ai-first-nav .more-tools p,
  .ai-first-shell.workbench-open .ai-first-nav .nav-status { display: none; }
  .ai-first-shell.workbench-open .ai-first-nav button { position: relative; justify-content: center; padding: 0; }
  .ai-first-shell.workbench-open .ai-first-nav button.active::before { position: absolute; left: 3px; margin: 0; }
  .ai-first-shell.workbench-open .ai-first-nav .nav-sub { margin: 0 0 4px; }
  .ai-first-shell.workbench-open .ai-first-nav .nav-sub-icon { display: block; }
  .ai-first-shell.workbench-open .ai-first-nav .more-tools { padding: 6px 2px; }
}
.ai-first-shell:not(.model-advanced-open) [data-ai-advanced="true"],
.ai-first-shell:not(.model-advanced-open) .provider-list .add-provider { display: none !important; }
/* The title bar stays usable (move, minimise, close) while a shell dialog is open. */
.ai-first-modal-backdrop {
  position: fixed; inset: 30px 0 0 0; z-index: 900; display: grid; place-items: center;
  background: rgba(24, 24, 23, .58); backdrop-filter: blur(5px);
}
.ai-first-dialog {
  position: relative; box-sizing: border-box; width: min(720px, calc(100vw - 48px)); max-height: calc(100vh - 30px - 32px);
  overflow-y: auto; padding: 34px 38px 30px; border-radius: 16px; background: #fbfaf7; color: #292724;
  box-shadow: 0 30px 80px rgba(0, 0, 0, .28);
}
.ai-first-dialog.welcome-dialog { width: min(790px, calc(100vw - 48px)); }
.ai-first-dialog .dialog-kicker { color: #bf5f44; font-size: 12px; font-weight: 700; letter-spacing: .16em; }
.ai-first-dialog h2 { margin: 10px 0 10px; font-size: 26px; line-height: 1.35; }
.ai-first-dialog .dialog-lead { margin: 0 0 22px; color: #817b72; line-height: 1.75; }
.ai-first-dialog .dialog-close {
  position: absolute; top: 16px; right: 16px; width: 34px; height: 34px; border: 0; border-radius: 8px;
  background: transparent; color: #817b72; font-size: 22px; cursor: pointer;
}
.ai-first-dialog .dialog-close:hover { background: #eee9e0; }
.ai-first-dialog .welcome-steps { display: grid; grid-template-columns: repeat(4, minmax(0, 1fr)); gap: 12px; margin: 4px 0 26px; }
.ai-first-dialog .welcome-step { padding: 16px 14px; border: 1px solid #ded9cf; border-radius: 12px; background: #fff; }
.ai-first-dialog .welcome-step b {
  display: grid; place-items: center; width: 26px; height: 26px; border-radius: 50%;
  background: #f4e3dc; color: #bf5f44; font-size: 13px;
}
.ai-first-dialog .welcome-step strong { display: block; margin: 12px 0 6px; font-size: 15px; }
.ai-first-dialog .welcome-step span { font-size: 12.5px; line-height: 1.65; color: #817b72; }
.ai-first-dialog .dialog-fields { display: grid; grid-template-columns: 1fr 1fr; gap: 14px 16px; }
.ai-first-dialog .dialog-fields label { display: flex; flex-direction: column; gap: 7px; font-size: 13px; font-weight: 600; }
.ai-first-dialog .dialog-fields .wide { grid-column: 1 / -1; }
.ai-first-dialog .dialog-fields input,
.ai-first-dialog .dialog-fields textarea {
  box-sizing: border-box; width: 100%; padding: 10px 12px; border: 1px solid #ded9cf; border-radius: 9px;
  background: #fff; color: #292724; font: inherit; font-weight: 400;
}
.ai-first-dialog .dialog-fields textarea { min-height: 132px; resize: vertical; line-height: 1.7; }
.ai-first-dialog .dialog-note { font-size: 12px; font-weight: 400; color: #817b72; }
.ai-first-dialog .dialog-message { min-height: 20px; margin: 14px 0 0; font-size: 13px; color: #b64c3f; }
.ai-first-dialog .dialog-actions { display: flex; justify-content: flex-end; gap: 10px; margin-top: 16px; }
/* Whatever the window's height, the buttons stay in view at the dialog's foot.
   They reach down over the dialog's bottom padding, and their sticky edge is
   measured inside that padding: held at 0 they were lifted by the padding's
   height over the content above (the welcome steps lost their lower edge). */
.ai-first-dialog .dialog-actions {
  position: sticky; bottom: -30px; margin-bottom: -30px; padding: 12px 0 30px; background: inherit;
}
.ai-first-dialog .dialog-actions button {
  height: 40px; padding: 0 18px; border-radius: 9px; border: 1px solid #ded9cf; background: #fff; color: #292724;
  font: inherit; font-weight: 600; cursor: pointer;
}
.ai-first-dialog .dialog-actions button.primary { border-color: #bf5f44; background: #bf5f44; color: #fff; }
.ai-first-dialog .dialog-actions button.primary:hover { background: #95442f; }
.ai-first-dialog button:disabled { opacity: .5; cursor: default; }
/* A short window (the least, 650 px high) keeps every field and both buttons in view. */
@media (max-height: 760px) {
  .ai-first-dialog { padding: 24px 32px 22px; }
  .ai-first-dialog h2 { margin: 6px 0 6px; font-size: 22px; }
  .ai-first-dialog .dialog-lead { margin: 0 0 14px; line-height: 1.6; }
  .ai-first-dialog .dialog-fields { gap: 10px 16px; }
  .ai-first-dialog .dialog-fields input,
  .ai-first-dialog .dialog-fields textarea { padding: 8px 12px; }
  .ai-first-dialog .dialog-fields textarea { min-height: 96px; }
  .ai-first-dialog .dialog-message { margin-top: 8px; }
  .ai-first-dialog .dialog-actions { bottom: -22px; margin-bottom: -22px; padding-bottom: 22px; margin-top: 8px; }
  .ai-first-dialog .welcome-steps { margin-bottom: 18px; }
}
[data-theme="dark"] .ai-first-dialog { background: #292725; color: #eee9e2; }
[data-theme="dark"] .ai-first-dialog .welcome-step { background: #242321; border-color: #4a4641; }
[data-theme="dark"] .ai-first-dialog .dialog-actions button:not(.primary) { background: #302e2b; color: #eee9e2; border-color: #4a4641; }
`;
