// XML trees, parsed by GLib.
#include "tools/bake/xml.h"

#include <glib.h>

namespace bake {
namespace {

using OpenNodes = std::vector<Node*>;  // from the document down to the element being read

// Builds a Node tree from GLib's parser callbacks, and writes a tree back as markup. ReadXml hands
// the callbacks a stack of open nodes: OnStart adds a child to the last one and pushes it, OnText
// adds a child without a tag, and OnEnd pops. InnerXml goes the other way, escaping text and
// values again.
int CurrentLine(GMarkupParseContext* context) {
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    return line;
}

void OnStart(GMarkupParseContext* context, const char* tag, const char** names, const char** values, void* data,
             GError**) {
    auto& open = *static_cast<OpenNodes*>(data);
    // Adding a child may move its siblings in memory, but those are closed and off the stack by
    // now, so the stack's pointers hold.
    Node& node = open.back()->children.emplace_back();
    node.tag = tag;
    int column = 0;
    g_markup_parse_context_get_position(context, &node.line, &column);
    if (column == 1) --node.line;  // GLib has already stepped onto the line break after the tag
    for (; *names; ++names, ++values) node.attributes[*names] = *values;
    open.push_back(&node);
}

void OnEnd(GMarkupParseContext*, const char*, void* data, GError**) {
    static_cast<OpenNodes*>(data)->pop_back();
}

void OnText(GMarkupParseContext*, const char* text, gsize length, void* data, GError**) {
    static_cast<OpenNodes*>(data)->back()->children.emplace_back().text.assign(text, length);
}

std::string Escape(const std::string& text) {
    g_autofree char* escaped = g_markup_escape_text(text.c_str(), -1);
    return escaped;
}

}  // namespace

std::string Node::Attribute(const std::string& name) const {
    return attributes.contains(name) ? attributes.at(name) : "";
}

std::string Node::InnerXml() const {
    std::string xml;
    for (const Node& child : children) {
        xml += Escape(child.text);
        if (child.tag.empty()) continue;
        xml += "<" + child.tag;
        // Attributes come out in the map's alphabetical order, not the source's. Escaping covers
        // double quotes too, so a value can't end its own quoting.
        for (const auto& [name, value] : child.attributes) xml += fmt::format(R"( {}="{}")", name, Escape(value));
        xml += fmt::format(">{}</{}>", child.InnerXml(), child.tag);
    }
    return xml;
}

Node ReadXml(const Path& file) {
    // With no passthrough handler, comments and processing instructions are dropped from the tree.
    static constexpr GMarkupParser parser{OnStart, OnEnd, OnText, nullptr, nullptr};
    const std::string xml = ReadFile(file);
    Node document;
    OpenNodes open{&document};
    g_autoptr(GMarkupParseContext) context =
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr);
    g_autoptr(GError) error = nullptr;
    // The second call catches input that stops too early, such as an element left open. It runs
    // only if the first succeeded, so error is still null for it.
    if (!g_markup_parse_context_parse(context, xml.data(), xml.size(), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        throw LineError(CurrentLine(context), error->message);
    }
    for (const Node& node : document.children) {
        if (!node.tag.empty()) return node;
    }
    Fail("{} holds no element", file.string());
}

}  // namespace bake
