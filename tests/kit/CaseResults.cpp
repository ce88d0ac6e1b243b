#include "CaseResults.h"

#include <sstream>

namespace {

bool StartsWith(const std::string& line, const std::string& prefix) { return line.compare(0, prefix.size(), prefix) == 0; }

// The case's name after a marker: up to " (" of the time, or ", where" of a parameter.
std::string NameAfter(const std::string& line, const std::string& marker) {
    std::string name = line.substr(marker.size());
    for (const char* end : {" (", ", where"})
        if (std::size_t at = name.find(end); at != std::string::npos) name.erase(at);
    return name;
}

}  // namespace

std::string CodePageOf(const std::string& output) {
    const std::string marker = "ANSI code page: ";
    std::size_t at = output.find(marker);
    if (at == std::string::npos || (at > 0 && output[at - 1] != '\n')) return "";
    at += marker.size();
    std::size_t end = at;
    while (end < output.size() && output[end] >= '0' && output[end] <= '9') ++end;
    return output.substr(at, end - at);
}

std::string CaseLines(bool started, unsigned long exitCode, const std::string& output, Totals& totals, Ending ending,
                      unsigned limit) {
    if (!started) {
        ++totals.Failed;
        return "fail  (the program did not start)\r\n";
    }
    const std::string run = "[ RUN      ] ", ok = "[       OK ] ", failed = "[  FAILED  ] ", skipped = "[  SKIPPED ] ";
    std::string lines, current, reason, said;  // said: what the running case printed, for a failure
    bool afterSkipped = false;
    int cases = 0, failures = 0;
    std::istringstream read(output);
    for (std::string line; std::getline(read, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (StartsWith(line, run)) {
            current = NameAfter(line, run), reason.clear(), said.clear(), afterSkipped = false;
        } else if (!current.empty() && afterSkipped && reason.empty() && !StartsWith(line, "[")) {
            reason = line;
        } else if (!current.empty() && line.find(": Skipped") != std::string::npos) {
            afterSkipped = true;
        } else if (!current.empty() && (StartsWith(line, ok) || StartsWith(line, failed) || StartsWith(line, skipped))) {
            ++cases;
            if (StartsWith(line, ok)) lines += "pass  " + current + "\r\n", ++totals.Passed;
            else if (StartsWith(line, failed)) lines += "fail  " + current + "\r\n" + said, ++totals.Failed, ++failures;
            else lines += "skip  " + current + (reason.empty() ? "" : ": " + reason) + "\r\n", ++totals.Skipped;
            current.clear();
        } else if (!current.empty() && said.size() < 4000) {
            said += "      | " + line + "\r\n";
        }
    }
    // STATUS_DLL_NOT_FOUND, STATUS_ENTRYPOINT_NOT_FOUND: the loader stopped it before its first case.
    if (cases == 0 && current.empty() && (exitCode == 0xC0000135 || exitCode == 0xC0000139)) {
        ++totals.Skipped;
        return "skip  (this Windows lacks a DLL or a function the program needs: it is too old for it)\r\n";
    }
    const std::string timedOut = "timed out: the kit ended the program after " + std::to_string(limit) + " s";
    if (ending == Ending::Stopped) {
        lines += "stop  " + (current.empty() ? std::string("(between cases)") : current) + ": stopped by the user\r\n";
    } else if (ending == Ending::TimedOut) {
        lines += "fail  " + (current.empty() ? std::string("(after its last case)") : current) + " (" + timedOut + ")\r\n";
        ++totals.Failed;
    } else if (!current.empty()) {
        lines += "fail  " + current + " (the program ended during it, exit code " + std::to_string(exitCode) + ")\r\n";
        ++totals.Failed;
    } else if (exitCode != 0 && failures == 0) {
        lines += "fail  (the program ended with exit code " + std::to_string(exitCode) + " after " +
                 std::to_string(cases) + " case(s))\r\n";
        ++totals.Failed;
    }
    return lines;
}
