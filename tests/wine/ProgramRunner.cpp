#include "ProgramRunner.h"

#include "WindowDriver.h"

ProgramResult RunProgram(const std::string& path, bool answerBox, unsigned long timeoutMs) {
    ProgramResult result;
    RunningProgram program(path);
    result.Started = program.Started();
    if (!result.Started) return result;
    if (answerBox) {
        if (HWND box = program.WaitForWindow("#32770", timeoutMs)) {
            BoxSeen seen = AnswerBox(box, "OK");
            result.BoxShown = true;
            result.Box = {seen.Caption, seen.Text};
        }
    }
    result.ExitCode = program.WaitForExit(timeoutMs);
    result.Ended = result.ExitCode != STILL_ACTIVE;
    return result;
}
