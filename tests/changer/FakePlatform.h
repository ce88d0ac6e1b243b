#pragma once
// Every port of the changer as an in-memory fake, wired together.

#include "changer/Platform.h"
#include "platform/fake/FakeErrorBox.h"
#include "platform/fake/FakeFileSystem.h"
#include "platform/fake/FakeProfileFile.h"
#include "platform/fake/FakeRegistry.h"
#include "platform/fake/FakeSystemInfo.h"

struct FakePlatform {
    FakeFileSystem Files;
    FakeRegistry Reg;
    FakeProfileFile Profile{Files};
    FakeSystemInfo System;
    FakeErrorBox Box;
    Platform Ports{Files, Reg, Profile, System, Box};
};
