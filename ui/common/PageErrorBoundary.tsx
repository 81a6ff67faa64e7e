// A page that fails to render (a record of a shape no page expects, a fault of
// the page itself) shows what failed in its place. The shell, its navigation
// and the library the root holds stay, and saving goes on: without this React
// would take the whole window down, leaving the author a blank window.
import { Component, type ErrorInfo, type ReactNode } from "react";
import { failureText, logError } from "../../store/persistence/diagnostics";
import { errorText } from "../../store/errorText";
import { commonTexts } from "./texts";

interface PageErrorBoundaryProps {
  children: ReactNode;
}

interface PageErrorBoundaryState {
  failure: string | null;
}

/** Give it a key that changes with the page shown, so that another page renders afresh. */
export class PageErrorBoundary extends Component<PageErrorBoundaryProps, PageErrorBoundaryState> {
  state: PageErrorBoundaryState = { failure: null };

  static getDerivedStateFromError(error: unknown): PageErrorBoundaryState {
    return { failure: errorText(error) };
  }

  componentDidCatch(error: unknown, info: ErrorInfo): void {
    void logError(`A page failed to render: ${failureText(error)}${info.componentStack ?? ""}`);
  }

  render(): ReactNode {
    if (this.state.failure === null) return this.props.children;
    return (
      <div className="load-error-banner" role="alert">
        <strong>{commonTexts.pageFailed}</strong>
        <span>{this.state.failure}</span>
        <span>{commonTexts.pageFailedHint}</span>
      </div>
    );
  }
}
