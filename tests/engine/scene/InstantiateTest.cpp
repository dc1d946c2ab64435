/*
 * Clones a template tree and checks what the copy shares with it and what it gets of its own. The
 * fixture builds the template outside any scene, with a Row whose fields point at parts inside the
 * tree and at one canvas outside it. After a copy, RemapReferences is what redirects those
 * pointers, so the reference test depends on each pointer field being handed to the map there.
 * Further tests cover which side wakes up, cloning by component, the default destination and the
 * refusal of uncopyable components.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Event.h"
#include "engine/scene/EngineFixture.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine::Testing {
namespace {

struct Label final : ComponentOf<Label> {
    std::string text;
};

/// A row widget the way screens build them: fields that point at its own parts, and one that does not.
struct Row final : ComponentOf<Row> {
    Label* title = nullptr;
    GameObject* icon = nullptr;
    RectTransform* frame = nullptr;
    std::vector<Label*> labels;
    GameObject* sharedCanvas = nullptr;
    Event<int> clicked;
    int awakes = 0;

    // A pointer field left out here would still point into the template after a copy. Pointers to
    // objects outside the template come back unchanged, so a component can pass them all without
    // telling the two kinds apart.
    void RemapReferences(const ReferenceMap& map) override {
        map.Remap(title);
        map.Remap(icon);
        map.Remap(frame);
        map.Remap(labels);
        map.Remap(sharedCanvas);
    }
    void Awake() override { ++awakes; }
};

class Instantiating : public EngineFixture {
protected:
    GameObject& canvas = scene.CreateRoot("Canvas");
    GameObject prototype{"Row"};
    Row* row = nullptr;

    void SetUp() override {
        prototype.tag("RowTag");
        prototype.layer(5);
        prototype.rectTransform().sizeDelta({300, 80});
        for (const char* name : {"Background", "Icon", "Title", "Price"})
            prototype.AddChild(name);
        Label& title = prototype.GetChild(2).AddComponent<Label>();
        title.text = "Sneaker";
        Label& price = prototype.GetChild(3).AddComponent<Label>();
        price.text = "10";
        // An inactive child shows that the active flag is copied, and that references into
        // inactive parts are redirected too.
        prototype.GetChild(0).SetActive(false);
        row = &prototype.AddComponent<Row>();
        row->title = &title;
        row->icon = &prototype.GetChild(1);
        row->frame = &prototype.GetChild(0).rectTransform();
        row->labels = {&title, &price};
        row->sharedCanvas = &canvas;
        // Without a listener on the template, the later check that the copy has none would prove
        // nothing.
        row->clicked.Add([](int) {});
    }
};

TEST_F(Instantiating, CopiesTheTreeInOrderWithItsValues) {
    GameObject& copy = Instantiate(prototype, &canvas);
    EXPECT_EQ(copy.parent(), &canvas);
    EXPECT_EQ(copy.name(), "Row");
    EXPECT_EQ(copy.tag(), "RowTag");
    EXPECT_EQ(copy.layer(), 5);
    EXPECT_EQ(copy.rectTransform().sizeDelta(), Vector2(300, 80));
    ASSERT_EQ(copy.childCount(), 4u);
    const char* names[] = {"Background", "Icon", "Title", "Price"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(copy.GetChild(i).name(), names[i]);
    EXPECT_FALSE(copy.GetChild(0).activeSelf());
    EXPECT_EQ(copy.GetChild(3).GetComponent<Label>()->text, "10");
}

TEST_F(Instantiating, RedirectsReferencesIntoTheTemplateOnly) {
    Row& copy = *Instantiate(prototype, &canvas).GetComponent<Row>();
    GameObject& copied = copy.gameObject();
    EXPECT_EQ(copy.title, copied.GetChild(2).GetComponent<Label>());
    EXPECT_EQ(copy.icon, &copied.GetChild(1));
    EXPECT_EQ(copy.frame, &copied.GetChild(0).rectTransform());
    EXPECT_EQ(copy.labels, (std::vector<Label*>{copied.GetChild(2).GetComponent<Label>(),
                                                copied.GetChild(3).GetComponent<Label>()}));
    EXPECT_EQ(copy.sharedCanvas, &canvas) << "outside the template: kept";
    EXPECT_FALSE(copy.clicked.HasListeners()) << "listeners belong to the template";

    copy.title->text = "Changed";
    EXPECT_EQ(row->title->text, "Sneaker") << "the copy is independent";
}

TEST_F(Instantiating, OnlyTheCopyComesAlive) {
    Row& copy = *Instantiate(prototype, &canvas).GetComponent<Row>();
    // Awake has already run when Instantiate returns, with no frame in between. The template's
    // count is still 0 when it is copied, so 1 means exactly one call.
    EXPECT_EQ(copy.awakes, 1);
    EXPECT_EQ(row->awakes, 0);
    Frame();
    EXPECT_EQ(row->awakes, 0);
}

TEST_F(Instantiating, ByComponentReturnsTheCopysCounterpart) {
    // Passing a component copies the object that holds it, here only the Title branch, and returns
    // the matching component of the copy.
    Label& title = *prototype.GetChild(2).GetComponent<Label>();
    Label& copy = Instantiate(title, &canvas);
    EXPECT_EQ(copy.text, "Sneaker");
    EXPECT_EQ(copy.gameObject().parent(), &canvas);
    EXPECT_EQ(copy.gameObject().name(), "Title");
}

TEST_F(Instantiating, WithoutParentLandsInTheActiveScene) {
    GameObject& copy = Instantiate(prototype);
    EXPECT_EQ(copy.scene(), &scene);
    EXPECT_EQ(copy.parent(), nullptr);
}

TEST_F(Instantiating, RefusesTemplatesWithUncopyableComponents) {
    struct Subscribed final : ComponentOf<Subscribed> {
        Subscription subscription;
    };
    // Sits on a child rather than the root, so the refusal has to take the whole tree into
    // account.
    prototype.GetChild(1).AddComponent<Subscribed>();
    EXPECT_THROW(Instantiate(prototype, &canvas), std::logic_error);
    EXPECT_EQ(canvas.childCount(), 0u) << "nothing half-made is left behind";
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
