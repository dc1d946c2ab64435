/*
 * Checks how typed values are read from JSON content and how mistakes in it are worded. The tests
 * wrap a shared catalogue in a ContentReader, take readers for its list entries, and ask these for
 * fields with a type and sometimes a condition. The readers carry the file name and the path
 * walked so far, which is how an error thrown deep inside can name its place.
 */
#include "engine/res/ContentReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Quorlan::Tapstride::Engine {
namespace {

// The first two entries are sound. The third has a negative cost, a fractional level and a text as
// anchor.x; the fourth has no id, and its cost is a text. The error cases refer to them by index,
// so the order matters.
const nlohmann::json catalogue = nlohmann::json::parse(R"({
    "objects": [
        {"id": "laces", "cost": 10, "level": 2},
        {"id": "insoles", "cost": 0.5, "level": 3.0},
        {"id": "lace_shop", "cost": -4, "level": 2.5, "anchor": {"x": "left"}},
        {"cost": "12"}
    ],
    "title": "Shop"
})");

// Turns the outcome into text, so that a read which wrongly succeeds shows up as "no error" in the
// comparison. Exceptions other than ContentError pass through and fail the test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no error";
}

TEST(ContentReader, ReadsValuesOfEveryKind) {
    ContentReader file(catalogue, "Shop/objects.json");
    auto entries = file.Entries("objects");
    ASSERT_EQ(entries.size(), 4U);
    EXPECT_EQ(file.Require<std::string>("title"), "Shop");
    EXPECT_EQ(entries[0].Require<std::string>("id"), "laces");
    EXPECT_FLOAT_EQ(entries[1].Require<float>("cost"), 0.5F);
    // 3.0 is a whole number however it was written.
    EXPECT_EQ(entries[1].Require<int>("level"), 3);
    EXPECT_EQ(entries[0].Optional<int>("missing", 7), 7);
    EXPECT_TRUE(entries[2].Has("anchor"));
    EXPECT_FALSE(entries[2].Has("missing"));
}

TEST(ContentReader, ErrorsNameFileEntryFieldAndExpectation) {
    ContentReader file(catalogue, "Shop/objects.json");
    auto entries = file.Entries("objects");
    // -4 is a valid number and fails only this condition, so the message uses the description
    // given with the condition.
    auto positive = [](float v) { return v > 0; };
    struct Case {
        std::function<void()> read;
        std::string message;
    };
    // An entry is named by its index and, where it has one, its id; fields of nested objects are
    // joined with a dot. Optional forgives a missing field but not one of the wrong type. The last
    // case hands over a list where an object is needed.
    const Case cases[] = {
        {[&] { (void)entries[2].Require<float>("cost", "a positive number", positive); },
         "Shop/objects.json: field 'objects': entry 2 (lace_shop): field 'cost': expected a positive number"},
        {[&] { (void)entries[3].Require<float>("cost"); },
         "Shop/objects.json: field 'objects': entry 3: field 'cost': expected a number"},
        {[&] { (void)entries[0].Require<std::string>("name"); },
         "Shop/objects.json: field 'objects': entry 0 (laces): field 'name': missing; expected a text"},
        {[&] { (void)entries[2].Require<int>("level"); },
         "Shop/objects.json: field 'objects': entry 2 (lace_shop): field 'level': expected a whole number"},
        {[&] { (void)entries[2].Object("anchor").Require<float>("x"); },
         "Shop/objects.json: field 'objects': entry 2 (lace_shop): field 'anchor.x': expected a number"},
        {[&] { (void)entries[2].Optional<bool>("cost", false); },
         "Shop/objects.json: field 'objects': entry 2 (lace_shop): field 'cost': expected true or false"},
        {[&] { (void)file.Entries("title"); }, "Shop/objects.json: field 'title': expected a list"},
        {[&] { (void)ContentReader(catalogue["objects"], "Shop/objects.json").Require<int>("cost"); },
         "Shop/objects.json: expected an object with a field 'cost'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.read), c.message);
    }
}

TEST(ContentReader, WholeNumbersMustFitTheirType) {
    // 3000000000 is above the int limit of 2147483647 but fits 64 bits. 1e30 is whole too, yet far
    // above the 64-bit limit of about 9.2e18, so it must be refused and not cut down.
    nlohmann::json numbers = {{"big", 3000000000LL}, {"huge", 1e30}};
    ContentReader reader(numbers, "n.json");
    EXPECT_EQ(reader.Require<std::int64_t>("big"), 3000000000LL);
    EXPECT_EQ(ErrorOf([&] { (void)reader.Require<int>("big"); }), "n.json: field 'big': expected a whole number");
    EXPECT_EQ(ErrorOf([&] { (void)reader.Require<std::int64_t>("huge"); }),
              "n.json: field 'huge': expected a whole number");
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
