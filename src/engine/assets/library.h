#pragma once

#include <deque>
#include <filesystem>
#include <unordered_map>

#include "engine/assets/blueprint.h"
#include "engine/assets/type.h"

namespace engine {

/// The table of content files, and what has been loaded from them. Each file is parsed once.
class Library {
public:
    static Library& Get();

    /// Adds a file that is not on disk, such as "templates/door.yaml".
    void AddText(const std::string& fileName, const std::string& text);
    void Clear();

    bool HasScene(std::string_view name);
    const Blueprint& Scene(std::string_view name);
    Ref<Object> Template(std::string_view name);
    /// The file that a `use` names.
    const Node& UsedTemplate(const Node& use);
    std::shared_ptr<Asset> AssetNamed(std::string_view name, AssetTest test);
    std::shared_ptr<Asset> AssetInPlace(const Node& node, AssetTest test, const TypeInfo* defaultType);
    const Node* ConstantNamed(std::string_view name);

    std::vector<std::string> CheckAll();

private:
    enum class Kind { Scene, Template, Asset, Constants };
    struct File {
        std::string name;
        std::filesystem::path path;
        std::optional<Node> root;
        std::optional<Blueprint> scene;
        Ref<Object> prototype;
        /// Another file builds on it, and may supply what it lacks on its own.
        bool used = false;
    };
    /// Where an asset is written: a whole file, or one of its items.
    struct AssetSource {
        File* file = nullptr;
        const Node::Entry* item = nullptr;
        const TypeInfo* type = nullptr;
    };
    using Table = std::unordered_map<std::string, std::vector<File*>>;

    /// Bounds definitions that refer to each other in a circle.
    class Nesting {
    public:
        explicit Nesting(const Node& where);
        ~Nesting() { --depth_; }

    private:
        static inline int depth_ = 0;
    };

    /// Lower case, without anything but letters, digits and slashes.
    static std::string KeyOf(std::string_view name);
    void Index();
    File& AddFile(const std::string& fileName);
    const Node& Root(File& file);
    Kind KindOf(File& file);
    std::vector<File*> Candidates(const Table& table, std::string_view name, Kind kind);
    File* FindFile(std::string_view name, Kind kind);
    const Blueprint& SceneOf(File& file);
    Object& TemplateOf(File& file);
    void Check(File& file);

    std::vector<AssetSource> SourcesOf(File& file);
    AssetSource FindSource(std::string_view name, const std::function<bool(const TypeInfo&)>& fits);
    Node Definition(const AssetSource& source, const Node& arguments);
    Node WithUse(const Node& node, const TypeInfo& type);
    std::shared_ptr<Asset> Load(const AssetSource& source);
    static void Fill(Asset& asset, const TypeInfo& type, const Node& definition);

    bool indexed_ = false;
    std::deque<File> files_;
    Table byName_, byStem_;
    std::map<std::string, Node, std::less<>> constants_;
    /// By the node that defines the asset, and again by the name and type that it was asked for with.
    std::unordered_map<const void*, std::pair<Node, std::shared_ptr<Asset>>> assets_;
    std::unordered_map<AssetTest, std::map<std::string, std::shared_ptr<Asset>, std::less<>>> requests_;
};

}  // namespace engine
