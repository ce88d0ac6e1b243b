#pragma once
// Every port of the changer as an in-memory fake, wired together.

#include <string>

#include "changer/Platform.h"
#include "platform/fake/FakeErrorBox.h"
#include "platform/fake/FakeFileSystem.h"
#include "platform/fake/FakeProfileFile.h"
#include "platform/fake/FakeRegistry.h"
#include "platform/fake/FakeSystemInfo.h"
#include "support/RegistryKeys.h"

// SYSTEM.INI of the fake Windows folder.
inline const std::string SystemIni = "C:\\WINDOWS\\SYSTEM.INI";

struct FakePlatform {
    FakeFileSystem Files;
    FakeRegistry Reg;
    FakeProfileFile Profile{Files};
    FakeSystemInfo System;
    FakeErrorBox Box;
    Platform Ports{Files, Reg, Profile, System, Box};
};
