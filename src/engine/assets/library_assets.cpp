/*
 * Finds assets by name or builds them where they are written, and caches the results. A name leads
 * through FindSource to a file or one of its items, Definition turns that source into one plain
 * map by filling in parameters and merging in what `use` names, and Fill reads the map into a new
 * object. The caches are keyed by the addresses of files, entries and node contents, so these must
 * stay put while an entry exists.
 */
#include "engine/assets/library.h"
#include "engine/assets/substitution.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

const TypeInfo& AssetType(const Node& name) {
    const TypeInfo* type = TypeInfo::Find(name.AsString());
    // Find also returns classes that are not assets, hence the second test.
    if (!type || !type->makeAsset) name.Fail("there is no asset type \"" + name.AsString() + "\"");
    return *type;
}

/// Content may give just the main field's value.
Node AsMap(const Node& node, const TypeInfo& type) {
    if (node.IsMap() || node.IsNull() || type.mainField.empty()) return node;
    return Node::Map({{type.mainField, node}}).At(node.Where());
}

/// The `type` key, unless it is a field of the class that the context already names.
const Node* TypeKey(const Node& node, const TypeInfo* known) {
    return node.IsMap() && !(known && known->FindField("type")) ? node.Find("type") : nullptr;
}

}  // namespace

std::vector<Library::AssetSource> Library::SourcesOf(File& file) {
    const Node& root = Root(file);
    const TypeInfo* shared = root.Find("type") ? &AssetType(root["type"]) : nullptr;
    const Node* items = root.Find("items");
    // Without `items` the file is one asset. It also is one when its type has a field called
    // `items`, because the list is then plain data.
    if (!items || (shared && shared->FindField("items"))) return {{&file, nullptr, shared}};

    std::vector<AssetSource> sources;
    for (const Node::Entry& item : items->Entries()) {
        const Node* own = TypeKey(item.value, shared);
        if (!own && !shared) item.value.Fail("\"type\" is missing");
        sources.push_back({&file, &item, own ? &AssetType(*own) : shared});
    }
    return sources;
}

Library::AssetSource Library::FindSource(std::string_view name, const std::function<bool(const TypeInfo&)>& fits) {
    const std::string key = KeyOf(name);
    // Tries the longest file name first, then moves the split back one slash at a time.
    // "weapons/sword/rusty" is sought as a whole file, then as item "rusty" of "weapons/sword",
    // then as item "sword/rusty" of "weapons".
    for (auto end = key.size(); end != key.npos && end > 0; end = key.rfind('/', end - 1)) {
        const std::string itemKey = key.substr(std::min(end + 1, key.size()));
        for (File* file : Candidates(byName_, key.substr(0, end), Kind::Asset)) {
            for (const AssetSource& source : SourcesOf(*file)) {
                if ((source.item ? KeyOf(source.item->key) : "") == itemKey && fits(*source.type)) return source;
            }
        }
    }
    return {};
}

Node Library::Definition(const AssetSource& source, const Node& arguments) {
    const Node& root = Root(*source.file);
    // Must live until the WithUse calls below return, since each `use` in a chain leads back here.
    const Nesting nesting(root);
    // Parameters are filled in before `use` is read, so `use` and `with` may contain them.
    if (!source.item) return WithUse(Without(ApplyParameters(root, arguments), {"type"}), *source.type);

    Node item = AsMap(source.item->value, *source.type);
    if (TypeKey(item, source.type)) item = Without(item, {"type"});
    // The item inherits the file's parameters and may override their defaults. Arguments reach
    // only the item: with a default of size: 2 and an argument of size: 5, `$size` is 2 in the
    // shared part and 5 in the item.
    if (const Node* shared = root.Find("params")) item = Merge(Node::Map({{"params", *shared}}), item);
    const Node shared = WithUse(ApplyParameters(Without(root, {"type", "items"}), {}), *source.type);
    return Merge(shared, WithUse(ApplyParameters(item, arguments), *source.type));
}

Node Library::WithUse(const Node& node, const TypeInfo& type) {
    const Node* use = node.Find("use");
    if (!use) return node;
    // The base must have exactly this type; a related class does not count.
    const AssetSource base = FindSource(use->AsString(), [&](const TypeInfo& other) { return &other == &type; });
    if (!base.file) use->Fail(Format("there is no {0} \"{1}\"", type.name, use->AsString()));
    const Node* arguments = node.Find("with");
    return Merge(Definition(base, arguments ? *arguments : Node()), Without(node, {"use", "with"}));
}

void Library::Fill(Asset& asset, const TypeInfo& type, const Node& definition) {
    // Field offsets count from the start of the most derived object, which this cast yields. The
    // empty context has no builder, so an asset can refer only to templates.
    type.ReadFields(dynamic_cast<void*>(&asset), definition, {});
    try {
        asset.OnLoaded();
    } catch (const ContentError& failure) {
        // An error that already has a position keeps it. The test relies on the "file:line:" form
        // that Node::Fail writes.
        if (Contains(failure.what(), ".yaml:")) throw;
        definition.Fail(failure.what());
    } catch (const std::exception& failure) {
        definition.Fail(failure.what());
    }
}

std::shared_ptr<Asset> Library::Load(const AssetSource& source) {
    const void* key = source.item ? static_cast<const void*>(source.item) : source.file;
    if (const auto known = assets_.find(key); known != assets_.end()) return known->second.second;

    const std::shared_ptr<Asset> asset = source.type->makeAsset();
    const std::string& path = source.file->name;
    // "assets/weapons/sword.yaml" becomes "weapons/sword". Without a slash, npos + 1 wraps to 0
    // and nothing is cut off.
    const auto start = path.find('/') + 1;
    asset->assetName_ = path.substr(start, path.rfind('.') - start) + (source.item ? "/" + source.item->key : "");
    // Known before its fields are read, because they may lead back to it.
    assets_[key].second = asset;
    try {
        Fill(*asset, *source.type, Definition(source, {}));
    } catch (...) {
        assets_.erase(key);
        // A nested lookup may have stored this half-filled asset under a name, so erasing its own
        // entry is not enough.
        requests_.clear();
        throw;
    }
    return asset;
}

std::shared_ptr<Asset> Library::AssetNamed(std::string_view name, AssetTest test) {
    if (const auto known = requests_[test].find(name); known != requests_[test].end()) return known->second;
    const AssetSource source = FindSource(name, [&](const TypeInfo& type) { return test(*type.makeAsset()); });
    // A miss is not remembered, so the next request searches again.
    if (!source.file) return nullptr;
    const std::shared_ptr<Asset> asset = Load(source);
    return requests_[test][std::string(name)] = asset;
}

std::shared_ptr<Asset> Library::AssetInPlace(const Node& node, AssetTest test, const TypeInfo* defaultType) {
    // Every use of a template shares the assets written in it.
    const void* key = node.IsMap() ? static_cast<const void*>(&node.Entries()) : &node.Items();
    // The same node may have been read as another type before; then it is built again and replaces
    // the entry.
    if (const auto known = assets_.find(key); known != assets_.end() && test(*known->second.second))
        return known->second.second;

    const Node* typeKey = TypeKey(node, defaultType);
    const TypeInfo* type = typeKey ? &AssetType(*typeKey) : defaultType;
    if (!type) node.Fail("\"type\" is missing");
    const std::shared_ptr<Asset> asset = type->makeAsset();
    if (!test(*asset)) node.Fail("a " + type->name + " does not fit here");
    Fill(*asset, *type, WithUse(typeKey ? Without(node, {"type"}) : AsMap(node, *type), *type));
    // Keeping the node keeps its contents alive, so their address cannot be reused for another
    // key. Storing only after Fill leaves no entry behind on failure.
    assets_[key] = {node, asset};
    return asset;
}

std::shared_ptr<Asset> FindAsset(std::string_view name, AssetTest test) {
    return Library::Get().AssetNamed(name, test);
}

}  // namespace engine
