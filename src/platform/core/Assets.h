#pragma once
// The registry of data assets that outlive scenes: event channels, records, ball sets, difficulty
// tables, animation controllers, sound clips. An asset is created on first request and lives until
// the registry is cleared (at the end of the program, or between tests).

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace platform {

class Assets {
  public:
    // The asset of type T under `name`, created with T's default constructor on first request.
    template <class T>
    static T& Get(std::string_view name) {
        auto& slot = Map()[Key{std::type_index(typeid(T)), std::string(name)}];
        if (!slot) slot = std::make_shared<Holder<T>>();
        return static_cast<Holder<T>&>(*slot).value;
    }
    template <class T>
    static T* Find(std::string_view name) {
        auto it = Map().find(Key{std::type_index(typeid(T)), std::string(name)});
        return it == Map().end() ? nullptr : &static_cast<Holder<T>&>(*it->second).value;
    }
    template <class T>
    static bool Contains(std::string_view name) {
        return Find<T>(name) != nullptr;
    }
    static void Clear() { Map().clear(); }
    static std::size_t size() { return Map().size(); }

  private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder : HolderBase {
        T value{};
    };
    struct Key {
        std::type_index type;
        std::string name;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.name) ^ (k.type.hash_code() * 31u);
        }
    };
    static std::unordered_map<Key, std::shared_ptr<HolderBase>, KeyHash>& Map() {
        static std::unordered_map<Key, std::shared_ptr<HolderBase>, KeyHash> map;
        return map;
    }
};

}  // namespace platform
