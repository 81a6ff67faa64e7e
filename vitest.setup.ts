// The page tests wait for what the application shows; under the load of a
// shared machine (or two cores running every suite) a render can take seconds
// where testing-library waits one by default. Waits that fail do so after this
// long instead; speed goals live in bench/, never here.
import { configure } from "@testing-library/react";

configure({ asyncUtilTimeout: 10_000 });
