#pragma once
// A page opened in headless Chromium: a probe page in the same folder loads
// it in a frame, and its script writes "PROBE;key=value;...;END" (values
// percent-encoded) into the DOM that the browser dumps.

#include <map>
#include <optional>
#include <string>

namespace kettrel::testing {

// %xx escapes back to bytes, as a browser reads a link.
std::string PercentDecoded(const std::string& text);

// The browser's path, or empty when it is not installed.
std::string HeadlessBrowser();

// Writes `probeScript` (the probe page's whole HTML) as probe.html in
// `folder`, opens it, and returns what it reported, decoded; none, with the
// browser's output in `failure`, when it reported nothing.
std::optional<std::map<std::string, std::string>> ProbeInBrowser(const std::string& browser,
                                                                 const std::string& folder,
                                                                 const std::string& probeScript,
                                                                 std::string& failure);

}  // namespace kettrel::testing
