/*
 * Runs headless Chromium over a probe page and collects the report its script leaves in the DOM.
 * ProbeInBrowser writes the page, starts the browser with its own profile under the same folder,
 * and waits for it to exit. It then splits the text between the first "PROBE;" and the first
 * ";END" at semicolons and decodes each value with PercentDecoded.
 */
#include "support/headless_browser.h"

#include <QProcess>
#include <QStandardPaths>

#include <fstream>
#include <sstream>

namespace kettrel::testing {

std::string PercentDecoded(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A % needs two bytes after it to be decoded: "a%3Bb" gives "a;b", while a % nearer the
        // end is copied as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string HeadlessBrowser()
{
    // findExecutable returns an empty string when no chromium is on the search path.
    return QStandardPaths::findExecutable("chromium").toStdString();
}

std::optional<std::map<std::string, std::string>> ProbeInBrowser(const std::string& browser,
                                                                 const std::string& folder,
                                                                 const std::string& probeScript,
                                                                 std::string& failure)
{
    std::ofstream(folder + "/probe.html") << probeScript;
    QProcess chromium;
    chromium.setProcessChannelMode(QProcess::SeparateChannels);
    chromium.start(QString::fromStdString(browser),
                   {"--headless", "--disable-gpu", "--no-sandbox", "--no-first-run", "--disable-background-networking",
                    "--allow-file-access-from-files", "--user-data-dir=" + QString::fromStdString(folder + "/profile"),
                    "--virtual-time-budget=10000", "--dump-dom",
                    QString::fromStdString("file://" + folder + "/probe.html")});
    // Waits up to 90 seconds. The virtual time budget lets the page's timers run 10 seconds before
    // the DOM is dumped to standard output.
    if (!chromium.waitForFinished(90000)) {
        failure = "the browser did not finish";
        return std::nullopt;
    }
    const std::string dom = chromium.readAllStandardOutput().toStdString();
    const std::size_t begin = dom.find("PROBE;");
    const std::size_t end = dom.find(";END");
    if (begin == std::string::npos || end == std::string::npos) {
        failure = dom + chromium.readAllStandardError().toStdString();
        return std::nullopt;
    }
    std::map<std::string, std::string> seen;
    // The offset 6 skips "PROBE;".
    std::stringstream fields(dom.substr(begin + 6, end - begin - 6));
    for (std::string field; std::getline(fields, field, ';');) {
        // A field without '=' uses its whole text as the key and, because npos plus one is 0, as
        // the value too. A repeated key keeps its last value.
        const std::size_t eq = field.find('=');
        seen[field.substr(0, eq)] = PercentDecoded(field.substr(eq + 1));
    }
    return seen;
}

}  // namespace kettrel::testing
