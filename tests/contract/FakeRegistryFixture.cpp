// The registry contract against the in-memory fake.

#include "RegistryContract.h"

namespace {

class FakeRegistryFixture : public RegistryFixture {
public:
    // The contract works below Root(), so that key is there from the start. registry_ is already
    // built when the constructor's body runs, and Root() resolves to this class's own version.
    FakeRegistryFixture() { registry_.AddKey(Root()); }

    Registry& Reg() override { return registry_; }
    std::string Root() override { return "Software\\Contract"; }
    void AddKey(const std::string& path) override { registry_.AddKey(path); }
    void SetValue(const std::string& path, const std::string& name, std::uint32_t type,
                  const std::string& data) override {
        registry_.SetValue(path, name, type, data);
    }
    bool HasKey(const std::string& path) override { return registry_.HasKey(path); }
    std::optional<FakeRegistry::Value> GetValue(const std::string& path, const std::string& name) override {
        return registry_.GetValue(path, name);
    }

private:
    FakeRegistry registry_;
};

std::unique_ptr<RegistryFixture> MakeFakeRegistryFixture() { return std::make_unique<FakeRegistryFixture>(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Fake, RegistryContract, testing::Values(&MakeFakeRegistryFixture));

// What only the fake can stage: a key whose rights allow reading alone, and a
// value that changes between the two queries.
TEST(FakeRegistry, DeniedRightsRefuseTheOpen) {
    FakeRegistry registry;
    // Denying also makes the key exist: no AddKey comes before it, yet the query below opens it.
    registry.DenyWriting("Control Panel\\desktop");
    registry.DenyOpening("AppEvents");
    EXPECT_EQ(registry.OpenCurrentUserKey("Control Panel\\desktop", RegAccess::SetValue).Result, 5);
    OpenedKey reading = registry.OpenCurrentUserKey("Control Panel\\desktop", RegAccess::Query);
    ASSERT_EQ(reading.Result, ErrorSuccess);
    EXPECT_EQ(registry.OpenKeyCount(), 1);
    // Dropping the object closes the key; the refused open before it was never counted.
    reading.Key.reset();
    EXPECT_EQ(registry.OpenKeyCount(), 0);
    for (RegAccess access : {RegAccess::Query, RegAccess::SetValue})
        EXPECT_EQ(registry.OpenCurrentUserKey("appevents", access).Result, 5);
    // Refused opens are recorded as well: one write and one query on the first key, two on the
    // other.
    EXPECT_EQ(registry.OpensAsked.size(), 4u);
}

TEST(FakeRegistry, FailNextDataQueryFailsOnlyTheFetch) {
    FakeRegistry registry;
    registry.SetText("Control Panel\\desktop", "Wallpaper", "a.bmp");
    registry.FailNextDataQuery(ErrorMoreData);
    auto key = registry.OpenCurrentUserKey("Control Panel\\desktop", RegAccess::Query).Key;
    ASSERT_TRUE(key);
    std::uint32_t type = 0, size = 0;
    // A query without a buffer asks for the size and leaves the armed failure waiting.
    EXPECT_EQ(key->QueryValue("Wallpaper", &type, nullptr, &size), ErrorSuccess);
    char data[16];
    EXPECT_EQ(key->QueryValue("Wallpaper", &type, data, &size), ErrorMoreData);
    // The failure was used up by one fetch. "a.bmp" and its NUL take 6 bytes, so the 16-byte
    // buffer is large enough.
    EXPECT_EQ(key->QueryValue("Wallpaper", &type, data, &size), ErrorSuccess);
}
