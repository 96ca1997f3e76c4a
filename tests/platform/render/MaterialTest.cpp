/*
 * Checks materials on their own, loaded from JSON files and held by renderers. A material is a set
 * of named properties beside a shader name; loading fills it from a file and skips values of the
 * wrong kind. Renderers can share one material until a caller reads it through material() or
 * materials(), which puts private copies into the slots. The tests therefore compare pointers as
 * well as values, since identity tells sharing from copying.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a test loads it.
    std::ofstream(file) << text;
}

TEST(Material, PropertiesReadBackByKindAndMissingOnesReadAsZero) {
    Material material("Custom/Character");
    // Only the pointer is stored and compared, so a bare Object serves as the texture.
    Object texture;
    EXPECT_FALSE(material.HasProperty("_Color"));
    EXPECT_EQ(material.color(), (Color{0, 0, 0, 0}));
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.f);
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);

    material.SetFloat("_Glossiness", 0.25f);
    // Without a name the colour goes to "_Color", the property looked up by name below.
    material.SetColor(Color{1, 0.5f, 0.25f, 1});
    material.SetVector("_Offset", Vector4(1, 2, 3, 4));
    material.SetTexture("_MainTex", &texture);

    for (const char* name : {"_Glossiness", "_Color", "_Offset", "_MainTex"})
        EXPECT_TRUE(material.HasProperty(name)) << name;
    EXPECT_FALSE(material.HasProperty("_AmbientTint"));
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.25f);
    // Colours and vectors are one kind of property, as in the engine.
    EXPECT_EQ(material.GetVector("_Color"), Vector4(1, 0.5f, 0.25f, 1));
    // The components keep their order, x, y, z, w becoming r, g, b, a, and are not clamped to 1.
    EXPECT_EQ(material.GetColor("_Offset"), (Color{1, 2, 3, 4}));
    EXPECT_EQ(material.GetTexture("_MainTex"), &texture);

    // The copy takes over the shader and the values, but the texture is the same object in both.
    Material copy(material);
    copy.SetFloat("_Glossiness", 1.f);
    EXPECT_EQ(copy.shader(), "Custom/Character");
    EXPECT_EQ(copy.GetTexture("_MainTex"), &texture);
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.25f) << "a copy is independent";
}

class MaterialFile : public ::testing::Test {
  protected:
    void Write(const std::string& name, const std::string& json) {
        // The file lies under Materials with its extension, while Load asks for the same path
        // without one.
        WriteFile(resources_.Path() / "Materials" / (name + ".json"), json);
    }
    Material* Load(const std::string& name) {
        return Resources::Load<Material>("Materials/" + name);
    }

    // Declared before the world, which takes its path on construction. The reverse order of
    // destruction also ends the world before the folder.
    TempDataFolder resources_;
    TestWorld world_{resources_.Path()};
};

TEST_F(MaterialFile, LoadsShaderAndPropertiesOnceByPath) {
    Write("Hero", R"({"shader": "Mobile/Diffuse", "color": [1, 0.5, 0, 1],
                      "floats": {"_Glossiness": 0.5},
                      "colors": {"_AmbientTint": {"r": 0.2, "g": 0.3, "b": 0.4}},
                      "vectors": {"_Offset": [0, 1, 0, 0]}})");
    Material* hero = Load("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name(), "Hero");
    EXPECT_EQ(hero->shader(), "Mobile/Diffuse");
    EXPECT_EQ(hero->color(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(hero->GetFloat("_Glossiness"), 0.5f);
    // The file gives this colour as an object without "a", and the alpha then reads as 1. Colours
    // can also be written as arrays, as "color" is.
    EXPECT_EQ(hero->GetColor("_AmbientTint"), (Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_EQ(hero->GetVector("_Offset"), Vector4(0, 1, 0, 0));
    // The second load returns the same object, so a change made through one pointer is seen by
    // everyone who loads that path.
    EXPECT_EQ(Load("Hero"), hero);
    EXPECT_FALSE(world_.log().Contains("[Material]"));
}

TEST_F(MaterialFile, BadValuesAreLoggedAndSkippedAndABadFileGivesNothing) {
    Write("Odd", R"({"shader": 3, "floats": {"_A": "x", "_B": 2}, "colors": [1, 2]})");
    Write("Broken", "{ not json");
    Material* odd = Load("Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->shader(), "");
    EXPECT_FALSE(odd->HasProperty("_A"));
    EXPECT_EQ(odd->GetFloat("_B"), 2.f);
    // One message each for the shader that is a number, "_A" that is text and "colors" that is an
    // array. "_B" sits beside the bad "_A" and is still read.
    EXPECT_EQ(world_.log().Count("[Material] Materials/Odd"), 3);

    // Text that can't be parsed gives no material at all, unlike single bad values, which leave a
    // usable one.
    EXPECT_EQ(Load("Broken"), nullptr);
    EXPECT_TRUE(world_.log().Contains("[Material] Materials/Broken: not a JSON object"));
    EXPECT_EQ(Load("Missing"), nullptr);
}

class RendererMaterials : public ::testing::Test {
  protected:
    RendererMaterials() {
        shared_.SetName("Hero");
        shared_.SetColor(Color{1, 1, 1, 1});
        // Both renderers hold the same material, so the second shows whether a change through the
        // first stays private.
        first_->SetSharedMaterial(&shared_);
        second_->SetSharedMaterial(&shared_);
    }

    // The world comes first because the initialisers of both renderers create their objects in it.
    TestWorld world_;
    Material shared_{"Mobile/Diffuse"};
    MeshRenderer* first_ = world_.Create("first")->AddComponent<MeshRenderer>();
    SkinnedMeshRenderer* second_ = world_.Create("second")->AddComponent<SkinnedMeshRenderer>();
};

TEST_F(RendererMaterials, ReadingMaterialGivesThisRendererItsOwnCopyOnce) {
    Material* instance = first_->material();
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, &shared_);
    EXPECT_EQ(instance->name(), "Hero (Instance)");
    EXPECT_EQ(first_->sharedMaterial(), instance) << "the slot now holds the copy";
    EXPECT_EQ(first_->material(), instance) << "copied once";

    instance->SetColor(Color{1, 0, 0, 1});
    EXPECT_EQ(shared_.color(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(second_->sharedMaterial(), &shared_);

    // The reference watches the copy without keeping it alive, so it turns false when the renderer
    // destroys it.
    Ref<Material> kept(instance);
    Object::DestroyImmediate(first_->gameObject());
    EXPECT_FALSE(kept) << "the copy goes with its renderer";
}

TEST_F(RendererMaterials, MaterialsCopiesEverySlotAndEmptySlotsStayEmpty) {
    Material other("Unlit");
    second_->SetSharedMaterials({&shared_, nullptr, &other});
    std::vector<Material*> copies = second_->materials();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_NE(copies[0], &shared_);
    EXPECT_EQ(copies[1], nullptr);
    EXPECT_EQ(copies[2]->shader(), "Unlit");
    // The copies have replaced the shared materials in the slots, and reading again returns them
    // instead of copying once more.
    EXPECT_EQ(second_->sharedMaterials(), copies);
    EXPECT_EQ(second_->materials(), copies);

    second_->SetMaterial(&other);
    // This has to be checked before material() is called, since that call swaps the slot's content
    // for a copy.
    EXPECT_EQ(second_->sharedMaterial(), &other) << "assigning does not copy";
    EXPECT_NE(second_->material(), &other);

    // With no slots there is nothing to copy, and both getters give null.
    first_->SetSharedMaterials({});
    EXPECT_EQ(first_->material(), nullptr);
    EXPECT_EQ(first_->sharedMaterial(), nullptr);
}

TEST_F(RendererMaterials, VisibleWhileEnabledOnAnActiveObject) {
    struct Case {
        bool enabled, active, visible;
    };
    for (Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        // Both flags are set in every round, so no case depends on the state the one before it
        // left.
        first_->SetEnabled(c.enabled);
        first_->gameObject()->SetActive(c.active);
        EXPECT_EQ(first_->isVisible(), c.visible) << c.enabled << c.active;
    }
}

}  // namespace
}  // namespace platform::testing
