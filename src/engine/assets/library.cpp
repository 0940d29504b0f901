/*
 * Finds content files by name, parses them when first needed and keeps what is made from them:
 * scene blueprints, template prototypes and constants. Lookups index the asset folders first,
 * normalise the name with KeyOf and choose among files of the wanted kind, which is judged by the
 * keys in the file. Files refer to each other by name, so loading one may lead back into the
 * library, and Nesting stops references that go round in circles. CheckAll runs every indexed file
 * through the same paths and gathers the errors.
 */
#include "engine/assets/library.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/substitution.h"
#include "engine/assets/tree_builder.h"
#include "engine/base/options.h"
#include "engine/base/strings.h"
#include "engine/scene/lifecycle.h"

namespace engine {

Library& Library::Get() {
    static Library library;
    return library;
}

Library::Nesting::Nesting(const Node& where) {
    constexpr int Deepest = 32;
    // Fails before counting, because no destructor runs for an object whose constructor throws.
    if (depth_ >= Deepest) where.Fail("this refers to itself");
    ++depth_;
}

// Drops everything but ASCII letters, digits and slashes and ignores case, so "Main Menu" and
// "main_menu" both become "mainmenu" and name the same file.
std::string Library::KeyOf(std::string_view name) {
    std::string key;
    for (const char symbol : name) {
        const char small = symbol >= 'A' && symbol <= 'Z' ? static_cast<char>(symbol + 'a' - 'A') : symbol;
        if ((small >= 'a' && small <= 'z') || (small >= '0' && small <= '9') || small == '/') key += small;
    }
    return key;
}

void Library::Clear() {
    // Assets' destructors run on a library that is sound again.
    const Library old = std::exchange(*this, {});
}

void Library::Index() {
    if (std::exchange(indexed_, true)) return;
    for (const auto& folder : Options().assetFolders) {
        // The order of directory iteration is unspecified. Sorting the paths makes it certain
        // which of two files with the same key comes last and wins.
        std::set<std::filesystem::path> paths;
        // With an error code, a folder that can't be opened yields no entries instead of an
        // exception.
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
            if (entry.path().extension() == ".yaml") paths.insert(entry.path());
        }
        for (const auto& path : paths) AddFile(path.lexically_relative(folder).string()).path = path;
    }
}

// "scenes/levels/One.yaml" can be found as "scenes/levels/one", as "levels/one" without its first
// folder, and by its stem "one". The tables keep pointers, so files_ has to leave its elements in
// place as it grows.
Library::File& Library::AddFile(const std::string& fileName) {
    File& file = files_.emplace_back(File{.name = fileName});
    const std::string key = KeyOf(fileName.substr(0, fileName.rfind('.')));
    byName_[key].push_back(&file);
    if (const auto slash = key.find('/'); slash != key.npos) byName_[key.substr(slash + 1)].push_back(&file);
    byStem_[key.substr(key.rfind('/') + 1)].push_back(&file);
    return file;
}

void Library::AddText(const std::string& fileName, const std::string& text) {
    // The folders are indexed first, so that the added text comes after their files and takes
    // precedence over one of the same name.
    Index();
    // Parsed before the file is added, so text with errors leaves no entry behind.
    const Node root = ParseYaml(text, fileName);
    AddFile(fileName).root = root;
    requests_.clear();
}

const Node& Library::Root(File& file) {
    if (!file.root) {
        std::ostringstream text;
        text << std::ifstream(file.path).rdbuf();
        file.root = ParseYaml(text.str(), file.name);
    }
    return *file.root;
}

// The order of the tests matters: a file with both "type" and "objects" is an asset. Whatever has
// none of these keys is a template.
Library::Kind Library::KindOf(File& file) {
    const Node& root = Root(file);
    if (root.Find("type") || root.Find("items")) return Kind::Asset;
    if (root.Find("objects") || root.Find("alias")) return Kind::Scene;
    return root.Find("constants") ? Kind::Constants : Kind::Template;
}

// The last file added comes first, so that a later folder can replace a file.
std::vector<Library::File*> Library::Candidates(const Table& table, std::string_view name, Kind kind) {
    Index();
    const auto found = table.find(KeyOf(name));
    if (found == table.end()) return {};
    std::vector<File*> files(found->second.rbegin(), found->second.rend());
    // Files of other kinds are dropped before one is chosen, so a scene and a template may share a
    // name. Telling the kind means parsing each candidate.
    std::erase_if(files, [&](File* file) { return KindOf(*file) != kind; });
    return files;
}

Library::File* Library::FindFile(std::string_view name, Kind kind) {
    // Constants are found by file stem, whatever folder they lie in, because the first part of a
    // constant's name is the bare stem.
    const auto files = Candidates(kind == Kind::Constants ? byStem_ : byName_, name, kind);
    return files.empty() ? nullptr : files.front();
}

bool Library::HasScene(std::string_view name) {
    return FindFile(name, Kind::Scene) != nullptr;
}

const Blueprint& Library::Scene(std::string_view name) {
    File* file = FindFile(name, Kind::Scene);
    if (!file) throw ContentError(Format("there is no scene \"{0}\"", name));
    return SceneOf(*file);
}

const Blueprint& Library::SceneOf(File& file) {
    if (const Node* alias = Root(file).Find("alias")) {
        // Lives through the call to Scene below, so two scenes that are aliases of each other end
        // in an error instead of endless recursion.
        const Nesting nesting(*alias);
        if (!HasScene(alias->AsString())) alias->Fail("there is no scene \"" + alias->AsString() + "\"");
        return Scene(alias->AsString());
    }
    if (!file.scene) file.scene = Blueprint::OfScene(Root(file));
    return *file.scene;
}

Ref<Object> Library::Template(std::string_view name) {
    File* file = FindFile(name, Kind::Template);
    return file ? &TemplateOf(*file) : nullptr;
}

Object& Library::TemplateOf(File& file) {
    if (file.prototype) return *file.prototype;
    const Blueprint blueprint = Blueprint::OfTemplate(Root(file));
    TreeBuilder builder(true);
    // Known before its fields are read, because templates may refer to each other.
    file.prototype = builder.AddRoot(blueprint);
    try {
        builder.ReadFields();
    } catch (...) {
        // Without this, the next call would return a prototype whose fields were only partly read.
        file.prototype = nullptr;
        throw;
    }
    return *file.prototype;
}

const Node& Library::UsedTemplate(const Node& use) {
    File* file = FindFile(use.AsString(), Kind::Template);
    if (!file) use.Fail("there is no template \"" + use.AsString() + "\"");
    // Remembered for Check, which doesn't build a used template on its own.
    file->used = true;
    return Root(*file);
}

// "colors.ui.accent" looks in the constants file with the stem "colors" and steps through "ui" to
// "accent". A name without a dot gives the whole group, and a step that finds no map or no such
// key gives null. Results are kept under the full name.
const Node* Library::ConstantNamed(std::string_view name) {
    if (const auto known = constants_.find(name); known != constants_.end()) return &known->second;
    const auto keys = Split(name, '.');
    File* file = FindFile(keys[0], Kind::Constants);
    const Node* value = file ? &Root(*file)["constants"] : nullptr;
    for (int index = 1; value && index < keys.Count(); ++index)
        value = value->IsMap() ? value->Find(keys[index]) : nullptr;
    if (!value) return nullptr;
    // A constant may refer to others while it is substituted, which comes back here, so a circle
    // has to be cut off.
    const Nesting nesting(*value);
    return &constants_.emplace(name, Substitute(*value, {})).first->second;
}

void Library::Check(File& file) {
    switch (KindOf(file)) {
        case Kind::Scene:
            // Building the whole scene is the test, and the result is destroyed at once.
            return Lifecycle::Get().DestroyNow(TreeBuilder::BuildScene(SceneOf(file), true));
        case Kind::Template:
            if (!file.used) TemplateOf(file);
            return;
        case Kind::Asset:
            for (const AssetSource& source : SourcesOf(file)) Load(source);
            return;
        case Kind::Constants:
            Substitute(Root(file), {});
    }
}

std::vector<std::string> Library::CheckAll() {
    Index();
    // A set, because a broken template is met again through each file that uses it, and its error
    // should be listed once.
    std::set<std::string> errors;
    const auto forEachFile = [&](auto check) {
        for (File& file : files_) {
            try {
                check(file);
            } catch (const ContentError& error) {
                errors.insert(error.what());
            } catch (const std::exception& error) {
                // Other exceptions don't carry the place in the content, so the file's name is put
                // in front.
                errors.insert(file.name + ": " + error.what());
            }
        }
    };
    // The first pass finds out which templates are only building blocks.
    forEachFile([&](File& file) {
        if (KindOf(file) == Kind::Scene) SceneOf(file);
        // The result is thrown away; what counts is that expanding marks the templates it uses.
        if (KindOf(file) == Kind::Template) Blueprint::OfTemplate(Root(file));
    });
    // Building blocks may fail when expanded without arguments, so the errors of the first pass
    // are dropped. The second pass finds the real ones again.
    errors.clear();
    forEachFile([&](File& file) { Check(file); });
    return {errors.begin(), errors.end()};
}

const Node* Constant(std::string_view name) {
    // A name without a dot would be a whole group, so it is not looked up as a single constant.
    return name.find('.') == name.npos ? nullptr : Library::Get().ConstantNamed(name);
}
const Node* Constants(std::string_view group) {
    return Library::Get().ConstantNamed(group);
}
std::vector<std::string> CheckAllContent() {
    return Library::Get().CheckAll();
}

}  // namespace engine
