#pragma once

// Structure-aware mutation for fuzz targets whose inputs are JSON files: values are swapped,
// removed, duplicated, deepened, replaced by values of another kind and moved to other keys, so
// the mutated files stay JSON and reach the readers' checks rather than the parser's.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

class JsonMutator {
  public:
    using Json = nlohmann::json;

    // The libFuzzer custom mutator: one to three structural edits of the JSON in `data`; byte
    // edits for what is not JSON, now and then for what is, and when the edit does not fit.
    static size_t Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
        JsonMutator mutator(seed);
        Json document = Parse(data, size);
        if (document.is_discarded() || mutator.Below(8) == 0)
            return LLVMFuzzerMutate(data, size, maxSize);
        for (int edits = 1 + int(mutator.Below(3)); edits > 0; --edits) mutator.Edit(document);
        std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
        std::memcpy(data, text.data(), text.size());
        return text.size();
    }

  private:
    // Deeper than this is left to byte edits, so that writing the document never recurses far.
    static constexpr int kMaxDepth = 1000;

    struct Node {
        Json* value;
        int parent;  // index in the node list, -1 for the root
        std::string key;
        size_t index;
        int depth;
    };

    explicit JsonMutator(unsigned int seed) : random_(seed) {}

    static Json Parse(const uint8_t* data, size_t size) {
        bool tooDeep = false;
        auto bound = [&](int depth, Json::parse_event_t, Json&) {
            tooDeep = tooDeep || depth > kMaxDepth;
            return !tooDeep;
        };
        Json document = Json::parse(data, data + size, bound, false);
        return tooDeep ? Json(Json::value_t::discarded) : document;
    }

    size_t Below(size_t bound) {
        return std::uniform_int_distribution<size_t>(0, bound - 1)(random_);
    }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

    // Every value of the document, parents before children, without recursing; and the keys and
    // texts it holds, which edits reuse (type names, field names, asset paths).
    void Collect(Json& document) {
        nodes_.assign(1, Node{&document, -1, "", 0, 0});
        keys_.clear();
        texts_.clear();
        for (size_t i = 0; i < nodes_.size(); ++i) {
            Json& value = *nodes_[i].value;
            int depth = nodes_[i].depth + 1;
            if (value.is_object()) {
                for (auto it = value.begin(); it != value.end(); ++it) {
                    keys_.push_back(it.key());
                    nodes_.push_back(Node{&it.value(), int(i), it.key(), 0, depth});
                }
            } else if (value.is_array()) {
                for (size_t k = 0; k < value.size(); ++k)
                    nodes_.push_back(Node{&value[k], int(i), "", k, depth});
            } else if (value.is_string()) {
                texts_.push_back(value.get<std::string>());
            }
        }
    }

    std::string Key() { return keys_.empty() ? std::string("name") : Pick(keys_); }

    bool Contains(int ancestor, int node) const {
        for (; node >= 0; node = nodes_[size_t(node)].parent)
            if (node == ancestor) return true;
        return false;
    }

    void Edit(Json& document) {
        Collect(document);
        if (nodes_.size() < 2) {
            document = Json::array({document, Replacement()});
            return;
        }
        int target = 1 + int(Below(nodes_.size() - 1));
        switch (Below(6)) {
            case 0:
                return Swap(target, 1 + int(Below(nodes_.size() - 1)));
            case 1:
                return Remove(target);
            case 2:
                return Duplicate(target);
            case 3:
                return Deepen(target);
            case 4:
                *nodes_[size_t(target)].value = Replacement();
                return;
            default:
                return MoveToOtherKey(target);
        }
    }

    void Swap(int a, int b) {
        if (Contains(a, b) || Contains(b, a)) return;
        std::swap(*nodes_[size_t(a)].value, *nodes_[size_t(b)].value);
    }

    void Remove(int target) {
        const Node& node = nodes_[size_t(target)];
        Json& parent = *nodes_[size_t(node.parent)].value;
        if (parent.is_object())
            parent.erase(node.key);
        else
            parent.erase(node.index);
    }

    // Into its own list or object (a second child, component or key), or into another one.
    void Duplicate(int target) {
        Json copy = *nodes_[size_t(target)].value;
        std::vector<int> containers;
        for (size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i].value->is_structured()) containers.push_back(int(i));
        int into = Below(2) == 0 ? nodes_[size_t(target)].parent : Pick(containers);
        Json& container = *nodes_[size_t(into)].value;
        if (container.is_array()) {
            container.insert(container.begin() + std::ptrdiff_t(Below(container.size() + 1)),
                             std::move(copy));
        } else {
            const std::string& key = nodes_[size_t(target)].key;
            container[key.empty() || Below(2) == 0 ? Key() : key] = std::move(copy);
        }
    }

    // Inside lists, objects or children of a new object, once or far past any reader's bound.
    void Deepen(int target) {
        Json& value = *nodes_[size_t(target)].value;
        int levels = Below(4) == 0 ? 1 + int(Below(300)) : 1;
        levels = std::min(levels, kMaxDepth - nodes_[size_t(target)].depth);
        for (int i = 0; i < levels; ++i) {
            switch (Below(3)) {
                case 0:
                    value = Json::array({std::move(value)});
                    break;
                case 1:
                    value = Json{{Key(), std::move(value)}};
                    break;
                default:
                    value = Json{{"name", "Deeper"}, {"children", Json::array({std::move(value)})}};
            }
        }
    }

    void MoveToOtherKey(int target) {
        const Node& node = nodes_[size_t(target)];
        Json& parent = *nodes_[size_t(node.parent)].value;
        if (!parent.is_object()) return;
        Json value = std::move(*node.value);
        parent.erase(node.key);
        parent[Key()] = std::move(value);
    }

    // A value of another kind, or at an edge of its kind.
    Json Replacement() {
        switch (Below(4)) {
            case 0:
                return texts_.empty() ? Json("") : Json(Pick(texts_));
            case 1:
                return Json{{"ref", int(Below(8))}};
            case 2:
                return Json{{"asset", texts_.empty() ? std::string("x") : Pick(texts_)}};
            default: {
                static const std::vector<Json> edges = {
                    nullptr,       true,        false,      0,          -1,          1,
                    2147483647,    -2147483648, 4294967296, 1e308,      -1e308,      0.5,
                    -0.0,          "",          "NaN",      "Infinity", "-Infinity", Json::array(),
                    Json::object()};
                return Pick(edges);
            }
        }
    }

    std::mt19937 random_;
    std::vector<Node> nodes_;
    std::vector<std::string> keys_;
    std::vector<std::string> texts_;
};
