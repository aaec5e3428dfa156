/*
 * Parses a layout's XML into a tree of elements in which styles and parameters have become plain
 * attributes and children. For each XML element the parser takes its own attributes, adds those of
 * its styles that it does not set itself, and fills the styles' parameters from the element.
 * Children that come from styles precede the element's own. Styles are sought in the layout first
 * and then in the shared file, and a depth limit ends any nesting that would go on for ever.
 */
#include "platform/widgets/LayoutParser.h"

#include <cctype>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "base/Failure.h"

namespace tovrane {
namespace {

/// Nesting deeper than this means that a style or a parameter refers to itself.
constexpr int kMaxDepth = 32;
constexpr const char* kStyle = "Style";

void parseXml(pugi::xml_document& document, const std::string& xml, std::string_view what) {
    // load_buffer() copies the text, so the document does not need `xml` afterwards.
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (result) return;
    // The line is one more than the number of line breaks before the error; min() keeps the count
    // inside the text.
    const auto line = 1 + std::count(xml.begin(), xml.begin() + std::min(result.offset, std::ssize(xml)), '\n');
    throw Failure(fmt::format("line {} of {}: {}", line, what, result.description()));
}

/// Replaces each `$word` or `${word}` by `valueOf(word)`.
std::string substitute(std::string_view text, const std::function<std::string(const std::string&)>& valueOf) {
    std::string result;
    // Only the rest of the text is searched, so a "$" inside an inserted value is not replaced
    // here. Braces end a word early: with x = 1, "${x}b" gives "1b", whereas "$xb" asks for "xb".
    for (std::size_t at = text.find('$'); at != text.npos; at = text.find('$')) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        const bool braced = text.starts_with('{');
        if (braced) text.remove_prefix(1);
        const std::string word(text.begin(), std::ranges::find_if(text, [](unsigned char letter) {
                                   return !std::isalnum(letter) && letter != '_';
                               }));
        text.remove_prefix(word.size());
        if (braced && text.starts_with('}')) text.remove_prefix(1);
        // A "$" with no word after it stays as it is, as in "5 $".
        result += word.empty() ? "$" : valueOf(word);
    }
    return result.append(text);
}

std::string parameterOf(LayoutElement& user, const std::string& name) {
    // Reading through text() marks the parameter as understood. Without that, requireAllRead()
    // would refuse a parameter that no control knows.
    const std::optional<std::string> value = user.text(name);
    if (!value) user.fail(fmt::format("needs the attribute \"{}\" for its style", name));
    return *value;
}

// Keeps both documents for the whole run, because an xml_node is only a handle into its document.
// The function for the shared styles is held by reference and must outlive the parser.
class Parser {
public:
    Parser(const std::string& xml, const std::function<std::string()>& sharedStyles) : readShared_(sharedStyles) {
        parseXml(layout_, xml, "the layout");
        require(layout_.document_element().name() == std::string_view("Layout"), "the root must be <Layout>");
    }

    LayoutElement parse() { return resolve(layout_.document_element(), nullptr, 0); }

private:
    using Attributes = std::map<std::string, std::string>;
    // What the styles of one element add up to: the attributes with later ones replacing earlier
    // ones, and each style once, for its children.
    struct Inherited {
        Attributes attributes;
        std::vector<pugi::xml_node> styles;
    };

    /// `user` is the element whose style holds `source`, and supplies the parameters; null outside styles.
    LayoutElement resolve(pugi::xml_node source, LayoutElement* user, int depth) {
        LayoutElement element(source.name());
        Attributes own;
        for (const pugi::xml_attribute attribute : source.attributes()) {
            const std::string value =
                user ? substitute(attribute.value(), [&](const std::string& name) { return parameterOf(*user, name); })
                     : attribute.value();
            // `own` remembers what the element states itself. Styles may not replace these values,
            // and their parameters are already filled in.
            element.set(attribute.name(), own[attribute.name()] = value);
        }

        Inherited inherited;
        gather(element, element.textOrEmpty("style"), inherited, depth);
        // The raw style values are all set before any is expanded, so that a parameter can refer
        // to an inherited attribute in whatever order they come. With text="$label", label="Buy
        // $count" and count="3", the text becomes "Buy 3".
        for (const auto& [name, value] : inherited.attributes)
            if (!own.contains(name)) element.set(name, value);
        for (const auto& [name, value] : inherited.attributes)
            if (!own.contains(name)) element.set(name, expand(element, own, value, 0));

        // A style's children take their parameters from this element, while its own children
        // belong to the surrounding source and keep `user`.
        for (const pugi::xml_node style : inherited.styles) addChildren(element, style, &element, depth);
        addChildren(element, source, user, depth);
        return element;
    }

    /// Fills the parameters in a style's own attribute. A default may have parameters in its turn.
    static std::string expand(LayoutElement& element, const Attributes& own, const std::string& value, int depth) {
        // Ends a circle such as a="$b" with b="$a", which would otherwise recurse without end.
        if (depth > kMaxDepth) element.fail(fmt::format("gives no value for {}", value));
        return substitute(value, [&](const std::string& name) {
            const std::string parameter = parameterOf(element, name);
            // An own value is final, so a "$" in it stays plain text.
            return own.contains(name) ? parameter : expand(element, own, parameter, depth + 1);
        });
    }

    void gather(const LayoutElement& element, std::string_view ids, Inherited& inherited, int depth) {
        if (depth > kMaxDepth) element.fail("has a style that contains itself");
        for (const std::string& id : splitAt(ids, ' ')) {
            const pugi::xml_node style = findStyle(id);
            if (!style) element.fail(fmt::format("has the unknown style \"{}\"", id));
            // The styles that this one builds on go in first, so its own attributes replace
            // theirs. In the same way, a later id in the list wins over an earlier one.
            gather(element, style.attribute("style").value(), inherited, depth + 1);
            for (const pugi::xml_attribute attribute : style.attributes()) {
                const std::string name = attribute.name();
                if (name != "id" && name != "style") inherited.attributes[name] = attribute.value();
            }
            // A style reached by two routes adds its children only once.
            if (std::ranges::find(inherited.styles, style) == inherited.styles.end()) inherited.styles.push_back(style);
        }
    }

    void addChildren(LayoutElement& element, pugi::xml_node source, LayoutElement* user, int depth) {
        for (const pugi::xml_node child : source.children()) {
            // By default pugixml drops comments and blank text, so what is left here besides
            // elements is real text.
            if (child.type() != pugi::node_element) element.fail("holds text outside an attribute");
            // Styles directly under the root are definitions, found by id, and build nothing
            // themselves.
            if (source == layout_.document_element() && child.name() == std::string_view(kStyle)) continue;
            // The growing depth also stops a style whose children use that same style: gather()
            // fails once the limit is passed.
            element.children().push_back(resolve(child, user, depth + 1));
        }
    }

    pugi::xml_node findStyle(const std::string& id) {
        // A style in the layout hides a shared one with the same id.
        if (const auto own = layout_.document_element().find_child_by_attribute(kStyle, "id", id.c_str())) return own;
        // A document without a root element has not been loaded yet; later lookups reuse the
        // parsed one.
        if (!shared_.document_element()) parseXml(shared_, readShared_(), "the shared styles");
        return shared_.document_element().find_child_by_attribute(kStyle, "id", id.c_str());
    }

    const std::function<std::string()>& readShared_;
    pugi::xml_document layout_;
    pugi::xml_document shared_;
};

}  // namespace

LayoutElement parseLayout(const std::string& xml, const std::function<std::string()>& sharedStyles) {
    // The returned elements hold their own strings, so they stay valid when the parser and its
    // documents are gone.
    return Parser(xml, sharedStyles).parse();
}

}  // namespace tovrane
