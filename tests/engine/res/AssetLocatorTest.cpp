/*
 * Checks which folder is chosen for the game's assets when several places are possible. The
 * fixture describes a search whose places all lie in a temporary folder, and a test creates just
 * the folders that should exist. FindAssetsFolder then has to return the first existing one, log
 * an error for an environment folder that is not there, or throw when nothing is found.
 */
#include "engine/res/AssetLocator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/res/TempAssetFolder.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Engine {

using Tapstride::Testing::LogCapture;
namespace {

class AssetLocatorTest : public ::testing::Test {
protected:
    Testing::TempAssetFolder temp;
    // Creates the folder, with its parents, as well as naming it; this is how a test makes a place
    // exist.
    std::filesystem::path Folder(const std::filesystem::path& relative) const {
        std::filesystem::create_directories(temp.Root() / relative);
        return temp.Root() / relative;
    }
    // Only names the places and creates none of them. The executable's folder, prefix/bin, stands
    // for two places: prefix/bin/assets and prefix/share/tapstride/assets.
    AssetSearch Search() const {
        AssetSearch search;
        search.environment = temp.Root() / "env";
        search.executableFolder = temp.Root() / "prefix" / "bin";
        search.builtIn = {temp.Root() / "installed", temp.Root() / "source"};
        return search;
    }
};

TEST_F(AssetLocatorTest, TakesTheFirstFolderThatExistsInOrder) {
    // Until the last step the environment names a folder that is not there, which is reported.
    Tapstride::Testing::QuietLog quiet;
    // The folders appear from the last choice to the first. Each new one has to win over all that
    // exist already, so the steps together prove the whole order.
    Folder("source");
    EXPECT_EQ(FindAssetsFolder(Search()), temp.Root() / "source");
    Folder("installed");
    EXPECT_EQ(FindAssetsFolder(Search()), temp.Root() / "installed");
    Folder("prefix/share/tapstride/assets");
    EXPECT_EQ(FindAssetsFolder(Search()), temp.Root() / "prefix/share/tapstride/assets");
    Folder("prefix/bin/assets");
    EXPECT_EQ(FindAssetsFolder(Search()), temp.Root() / "prefix/bin/assets");
    Folder("env");
    EXPECT_EQ(FindAssetsFolder(Search()), temp.Root() / "env");
}

TEST_F(AssetLocatorTest, AnEnvironmentFolderThatDoesNotExistIsReportedAndPassedOver) {
    Folder("source");
    LogCapture log;
    EXPECT_EQ(FindAssetsFolder(Search()), temp.Root() / "source");
    EXPECT_EQ(log.Count(LogLevel::Error), 1U);
    EXPECT_TRUE(log.Contains("TAPSTRIDE_ASSETS names no folder: " + (temp.Root() / "env").string()));
}

TEST_F(AssetLocatorTest, NoFolderAnywhereListsEveryPlaceTried) {
    AssetSearch search = Search();
    // An empty value means that no environment folder was named at all, unlike one that is named
    // but does not exist.
    search.environment.reset();
    try {
        (void)FindAssetsFolder(search);
        // FAIL returns from the test. An exception of another type is not caught here and fails
        // the test through the framework.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        std::string message = error.what();
        for (const auto& candidate : search.Candidates()) {
            EXPECT_NE(message.find(candidate.string()), std::string::npos) << candidate;
        }
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
