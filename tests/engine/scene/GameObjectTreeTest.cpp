/*
 * Exercises the object tree through the fixture's scene: reordering siblings, moving subtrees
 * between parents and scenes, lookups by path, name and tag, and typed component queries. Order is
 * checked by joining child names into one string, so a single comparison shows both who is there
 * and in what sequence. The tests keep using references taken before a move, so they also rely on
 * an object staying at its address when it changes place.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/EngineFixture.h"

namespace Quorlan::Tapstride::Engine::Testing {
namespace {

class Tree : public EngineFixture {
protected:
    // Names are joined without a separator, so a test needs names that cannot run into each other,
    // such as single letters.
    static std::string ChildNames(const GameObject& parent) {
        std::string names;
        for (std::size_t i = 0; i < parent.childCount(); ++i)
            names += parent.GetChild(i).name();
        return names;
    }
};

TEST_F(Tree, SiblingOperationsReorderChildren) {
    GameObject& parent = scene.CreateRoot("Parent");
    for (const char* name : {"A", "B", "C", "D"})
        parent.AddChild(name);
    GameObject& b = parent.GetChild(1);

    b.SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), "ACDB");
    b.SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), "BACD");
    // The index counts places after b has been taken out: BACD without B is ACD, and inserting at
    // 2 gives ACBD.
    b.SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(parent), "ACBD");
    EXPECT_EQ(b.GetSiblingIndex(), 2u);
    b.SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(parent), "ACDB") << "an index past the end clamps";
    // The optional index inserts before the child now at that place, so E lands in front of C.
    parent.AddChild("E", 1);
    EXPECT_EQ(ChildNames(parent), "AECDB");
    // Five children make 4 the last valid index. Reading past the end throws, whereas
    // SetSiblingIndex clamps.
    EXPECT_THROW((void)parent.GetChild(5), std::out_of_range);
}

TEST_F(Tree, SetParentMovesBetweenParentsAndScenes) {
    GameObject& left = scene.CreateRoot("Left");
    GameObject& right = scene.CreateRoot("Right");
    GameObject& item = left.AddChild("Item");
    // Gives the item a subtree, so the scene change at the end can be checked one level down.
    item.AddChild("Inner");
    right.AddChild("X");

    item.SetParent(&right, 0);
    EXPECT_EQ(item.parent(), &right);
    EXPECT_EQ(ChildNames(right), "ItemX");
    EXPECT_EQ(left.childCount(), 0u);

    // A null parent turns the item into a root, appended after Left and Right, hence index 2 of 3.
    item.SetParent(nullptr);
    EXPECT_EQ(scene.rootCount(), 3u);
    EXPECT_EQ(&scene.GetRoot(2), &item);

    Scene& other = SceneManager::CreateScene("Other");
    GameObject& host = other.CreateRoot("Host");
    item.SetParent(&host);
    EXPECT_EQ(item.scene(), &other);
    EXPECT_EQ(item.GetChild(0).scene(), &other) << "the whole subtree changes scene";
}

TEST_F(Tree, SetParentRefusesCyclesAndFreeStandingRoots) {
    GameObject& top = scene.CreateRoot("Top");
    GameObject& middle = top.AddChild("Middle");
    GameObject& bottom = middle.AddChild("Bottom");
    // The new parent may be neither a descendant, as here, nor the object itself, as in the next
    // line.
    EXPECT_THROW(top.SetParent(&bottom), std::invalid_argument);
    EXPECT_THROW(middle.SetParent(&middle), std::invalid_argument);
    EXPECT_EQ(bottom.parent(), &middle) << "a refused move changes nothing";

    // An object constructed directly belongs to no scene. Moving or destroying it is a
    // logic_error, distinct from the invalid_argument given for a cycle.
    GameObject loose("Loose");
    EXPECT_THROW(loose.SetParent(&top), std::logic_error);
    EXPECT_THROW(Destroy(loose), std::logic_error);
}

TEST_F(Tree, MovingUnderAnInactiveParentDisablesAndStopsWork) {
    GameObject& hidden = scene.CreateRoot("Hidden");
    hidden.SetActive(false);
    GameObject& item = scene.CreateRoot("Item");
    Record(item, "item");
    item.SetParent(&hidden);
    EXPECT_FALSE(item.activeInHierarchy());
    // The object's own flag survives the move; only the state combined with its ancestors turns
    // off.
    EXPECT_TRUE(item.activeSelf());
    EXPECT_TRUE(journal.Has("item.OnDisable"));
}

TEST_F(Tree, FindByRelativePathIncludesInactiveChildren) {
    GameObject& canvas = scene.CreateRoot("Canvas");
    GameObject& shop = canvas.AddChild("Shop");
    GameObject& title = shop.AddChild("Title");
    shop.SetActive(false);
    EXPECT_EQ(canvas.Find("Shop/Title"), &title);
    EXPECT_EQ(canvas.Find("Shop"), &shop);
    EXPECT_EQ(canvas.Find(""), &canvas);
    EXPECT_EQ(canvas.Find("Shop/Missing"), nullptr);
    EXPECT_EQ(canvas.Find("Title"), nullptr) << "only direct children at each step";
}

TEST_F(Tree, SceneWideSearchesSeeOnlyActiveObjectsOfLoadedScenes) {
    GameObject& canvas = scene.CreateRoot("Canvas");
    GameObject& main = canvas.AddChild("Main");
    main.tag("CanvasMain");
    // Carries the same tag as Main but is inactive, so finding exactly one match shows that
    // inactive objects are filtered out.
    GameObject& hiddenTwin = canvas.AddChild("Twin");
    hiddenTwin.tag("CanvasMain");
    hiddenTwin.SetActive(false);
    Scene& other = SceneManager::CreateScene("Other");
    GameObject& error = other.CreateRoot("ErrorCanvas");

    EXPECT_EQ(GameObject::FindWithTag("CanvasMain"), &main);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("CanvasMain"), std::vector<GameObject*>{&main});
    EXPECT_EQ(GameObject::FindInLoadedScenes("ErrorCanvas"), &error);
    // A path starts at a root, and the leading slash is optional.
    EXPECT_EQ(GameObject::FindInLoadedScenes("Canvas/Main"), &main);
    EXPECT_EQ(GameObject::FindInLoadedScenes("/Canvas/Main"), &main);
    EXPECT_EQ(GameObject::FindInLoadedScenes("Twin"), nullptr);
    EXPECT_EQ(GameObject::FindInLoadedScenes("Canvas/Twin"), nullptr);
    // Main's own flag stays on here; an inactive ancestor is enough to hide it from the search.
    canvas.SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("CanvasMain"), nullptr);
}

struct Marker : ComponentOf<Marker> {
    int id = 0;
};
// Naming Marker as the base makes queries for Marker match this type as well. The reverse does not
// hold: asking On for a SpecialMarker gives null.
struct SpecialMarker final : ComponentOf<SpecialMarker, Marker> {};

TEST_F(Tree, ComponentQueriesFollowTreeOrderAndActivity) {
    GameObject& root = scene.CreateRoot("Root");
    GameObject& off = root.AddChild("Off");
    GameObject& on = root.AddChild("On");
    GameObject& leaf = on.AddChild("Leaf");
    off.AddComponent<Marker>().id = 1;
    on.AddComponent<Marker>().id = 2;
    auto& special = leaf.AddComponent<SpecialMarker>();
    special.id = 3;
    off.SetActive(false);

    // Off comes first in tree order but is inactive, so the default search skips it and returns id
    // 2. Passing true includes inactive objects and returns id 1.
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, 2);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true)->id, 1);
    // The two are On's marker and Leaf's special one, which counts through its base type.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &special) << "the object itself comes first";
    EXPECT_EQ(leaf.GetComponentInParent<SpecialMarker>(), &special);
    EXPECT_EQ(on.GetComponent<SpecialMarker>(), nullptr);
    EXPECT_EQ(special.GetComponent<RectTransform>(), &leaf.rectTransform());
    EXPECT_EQ(GameObject::FindObjectOfType<SpecialMarker>(), &special);
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>().size(), 2u);
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
