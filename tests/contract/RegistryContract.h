#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/Ports.h"
#include "platform/fake/FakeRegistry.h"

// What the registry contract needs of an implementation: the port and a way
// to lay out and inspect keys below a root key of the case's own.
class RegistryFixture {
public:
    virtual ~RegistryFixture() = default;
    virtual Registry& Reg() = 0;
    // The case's root key below HKEY_CURRENT_USER; it exists and is empty.
    virtual std::string Root() = 0;
    virtual void AddKey(const std::string& path) = 0;
    virtual void SetValue(const std::string& path, const std::string& name, std::uint32_t type,
                          const std::string& data) = 0;
    virtual bool HasKey(const std::string& path) = 0;
    virtual std::optional<FakeRegistry::Value> GetValue(const std::string& path, const std::string& name) = 0;
};

using RegistryFixtureFactory = std::unique_ptr<RegistryFixture> (*)();

class RegistryContract : public testing::TestWithParam<RegistryFixtureFactory> {
protected:
    void SetUp() override { fixture = GetParam()(); }
    std::string At(const std::string& path) { return fixture->Root() + "\\" + path; }

    std::unique_ptr<RegistryFixture> fixture;
};
