/*
 * Parses the text form of a scene file into a CCBDocument tree. The text is first cut into tokens;
 * a recursive-descent parser then walks them with a single forward position through the header,
 * the sequence declarations and one root node with everything nested in it. Tables say which
 * values follow a property type, an easing or an animated property, so one value reader serves
 * them all. A failing step records a line and a message and returns false, callers pass that
 * straight up, and the first error therefore ends the parse. References from timelines to
 * sequences are checked last, over the finished tree.
 */
#include "CCBDocument.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Nesting deeper than this is refused, so a hostile file cannot exhaust the stack.
const int kMaxDepth = 64;

// One row for each property keyword. Parser::values walks the schema string letter by letter, so a
// new property type needs only a row here unless it brings a new kind of value.
struct PropSchema {
    const char* keyword;
    CCBPropType type;
    const char* values;  // f float, i integer, b check, B byte, s text, t target
};

// Value schemas: positions, sizes and scales end with their unit type.
const PropSchema kProps[] = {
    {"position", kCCBPropTypePosition, "ffi"},     {"size", kCCBPropTypeSize, "ffi"},
    {"point", kCCBPropTypePoint, "ff"},            {"scale", kCCBPropTypeScaleLock, "ffi"},
    {"degrees", kCCBPropTypeDegrees, "f"},         {"float", kCCBPropTypeFloat, "f"},
    {"integer", kCCBPropTypeInteger, "i"},         {"integerLabeled", kCCBPropTypeIntegerLabeled, "i"},
    {"floatScale", kCCBPropTypeFloatScale, "fi"},  {"check", kCCBPropTypeCheck, "b"},
    {"byte", kCCBPropTypeByte, "B"},               {"color3", kCCBPropTypeColor3, "BBB"},
    {"color4", kCCBPropTypeColor4, "BBBB"},        {"blendFunc", kCCBPropTypeBlendFunc, "ii"},
    {"spriteFrame", kCCBPropTypeSpriteFrame, "ss"}, {"texture", kCCBPropTypeTexture, "s"},
    {"fontFile", kCCBPropTypeFontFile, "s"},       {"text", kCCBPropTypeText, "s"},
    {"string", kCCBPropTypeString, "s"},           {"fontTTF", kCCBPropTypeFontTTF, "s"},
    {"sound", kCCBPropTypeSound, "s"},             {"ccbFile", kCCBPropTypeCCBFile, "s"},
    {"block", kCCBPropTypeBlock, "st"},            {"blockControl", kCCBPropTypeBlockCCControl, "sti"},
};

struct EasingName {
    const char* name;
    CCBKeyframeEasing easing;
    // True when a number follows the easing's name in the file.
    bool option;
};

const EasingName kEasings[] = {
    {"instant", kCCBKeyframeEasingInstant, false},      {"linear", kCCBKeyframeEasingLinear, false},
    {"in", kCCBKeyframeEasingIn, true},                 {"out", kCCBKeyframeEasingOut, true},
    {"inout", kCCBKeyframeEasingInOut, true},           {"elasticIn", kCCBKeyframeEasingElasticIn, true},
    {"elasticOut", kCCBKeyframeEasingElasticOut, true}, {"elasticInOut", kCCBKeyframeEasingElasticInOut, true},
    {"bounceIn", kCCBKeyframeEasingBounceIn, false},    {"bounceOut", kCCBKeyframeEasingBounceOut, false},
    {"bounceInOut", kCCBKeyframeEasingBounceInOut, false}, {"backIn", kCCBKeyframeEasingBackIn, false},
    {"backOut", kCCBKeyframeEasingBackOut, false},      {"backInOut", kCCBKeyframeEasingBackInOut, false},
};

// Keyframe values of each animatable property.
struct TimelineSchema {
    const char* property;
    const char* values;
};

// A keyframe may carry fewer values than the static property of the same name: position has two
// floats here and no unit type at the end.
const TimelineSchema kTimelines[] = {
    {"position", "ff"}, {"scale", "ff"}, {"rotation", "f"},       {"opacity", "B"},
    {"color", "BBB"},   {"visible", "b"}, {"displayFrame", "ss"},
};

// Tells where a bare word stops. The cast matters where char is signed: bytes from 0x80 up, as in
// UTF-8 text, would be negative there and count as control characters.
bool endsWord(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '{' || c == '}' || c == '#' ||
           static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

struct Token {
    std::string text;
    // Keeps text apart from syntax: a quoted "}" or "node" is never taken for a brace or a
    // keyword.
    bool quoted;
    int line;
};

class Parser {
public:
    explicit Parser(const std::string& text) : m_text(text) {}

    bool run(CCBDocument* doc, std::string* error)
    {
        if (!tokenize()) return fail(error);
        // The order is needed: each step starts at the token where the one before stopped, and
        // checkTimelines needs the sequences and the whole tree.
        bool ok = header() && sequences(doc) && node(&doc->root, 0) && atEnd() && checkTimelines(doc->root, *doc);
        return ok || fail(error);
    }

private:
    bool fail(std::string* error)
    {
        // The caller may pass null when only success or failure matters.
        if (error) *error = "line " + std::to_string(m_errorLine) + ": " + m_error;
        return false;
    }
    // Returns false so that a failing step can record its message and leave in one statement.
    bool error(int line, const std::string& message)
    {
        m_errorLine = line;
        m_error = message;
        return false;
    }
    // Once the tokens run out, the last line of the text stands in, so a file that ends too early
    // still gets a line number.
    int line() const { return m_pos < m_tokens.size() ? m_tokens[m_pos].line : m_lastLine; }
    bool more() const { return m_pos < m_tokens.size(); }
    bool peekWord(const char* word) const
    {
        return more() && !m_tokens[m_pos].quoted && m_tokens[m_pos].text == word;
    }

    // Cuts the text into quoted texts, braces and bare words, dropping blanks and comments. Braces
    // need no space around them: node A{ gives three tokens.
    bool tokenize()
    {
        int line = 1;
        size_t i = 0;
        const size_t n = m_text.size();
        while (i < n) {
            char c = m_text[i];
            if (c == '\n') { ++line; ++i; continue; }
            if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
            if (c == '#') {
                while (i < n && m_text[i] != '\n') ++i;
                continue;
            }
            if (c == '"') {
                std::string value;
                ++i;
                while (true) {
                    // Quoted text cannot run over a line end, so a forgotten closing quote is
                    // reported on its own line instead of swallowing what follows. A line break
                    // inside a text is written as an escape.
                    if (i >= n || m_text[i] == '\n') return error(line, "unterminated text");
                    char d = m_text[i++];
                    if (d == '"') break;
                    if (d == '\\') {
                        if (i >= n) return error(line, "unterminated text");
                        char e = m_text[i++];
                        if (e == 'n') value += '\n';
                        else if (e == '"' || e == '\\') value += e;
                        else return error(line, std::string("unknown escape \\") + e);
                    } else {
                        value += d;
                    }
                }
                m_tokens.push_back({value, true, line});
                continue;
            }
            // Has to come before the word branch: a control character also ends a word, so there
            // it would give an empty token and the loop would not advance.
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
                return error(line, "unexpected control character " + std::to_string(static_cast<unsigned char>(c)));
            if (c == '{' || c == '}') {
                m_tokens.push_back({std::string(1, c), false, line});
                ++i;
                continue;
            }
            // Each character that endsWord accepts has been handled above, so the word has at
            // least one character.
            size_t start = i;
            while (i < n && !endsWord(m_text[i])) ++i;
            m_tokens.push_back({m_text.substr(start, i - start), false, line});
        }
        m_lastLine = line;
        return true;
    }

    // Moves on only when the word matches; otherwise the position stays at the offending token.
    bool expectWord(const char* word)
    {
        if (peekWord(word)) { ++m_pos; return true; }
        return error(line(), std::string("expected '") + word + "'");
    }
    // Braces are unquoted tokens too, but they are refused here, so a value missing before '}' is
    // reported instead of the brace being read as the value.
    bool word(std::string* out, const char* what)
    {
        if (!more() || m_tokens[m_pos].quoted || m_tokens[m_pos].text == "{" || m_tokens[m_pos].text == "}")
            return error(line(), std::string("expected ") + what);
        *out = m_tokens[m_pos++].text;
        return true;
    }
    bool text(std::string* out)
    {
        if (!more() || !m_tokens[m_pos].quoted) return error(line(), "expected a quoted text");
        *out = m_tokens[m_pos++].text;
        return true;
    }
    bool number(float* out)
    {
        std::string w;
        if (!word(&w, "a number")) return false;
        char* end = nullptr;
        // strtod sets errno on failure but does not clear it on success, so an old ERANGE would
        // look like a new one.
        errno = 0;
        double v = strtod(w.c_str(), &end);
        // The whole word has to be used up, so "12px" fails. strtod accepts "inf" and "nan", which
        // isfinite turns away, and the 1e30 limit keeps the value well inside the range of a
        // float.
        if (*end != '\0' || errno == ERANGE || !std::isfinite(v) || std::fabs(v) > 1e30)
            return error(line() , "'" + w + "' is not a number");
        *out = static_cast<float>(v);
        return true;
    }
    // Accepts a decimal integer from low to high, both included. The result is a float because all
    // numeric values of a property share one list of floats.
    bool integer(long low, long high, float* out)
    {
        std::string w;
        if (!word(&w, "an integer")) return false;
        char* end = nullptr;
        errno = 0;
        long v = strtol(w.c_str(), &end, 10);
        if (*end != '\0' || errno == ERANGE || w.empty()) return error(line(), "'" + w + "' is not an integer");
        if (v < low || v > high) return error(line(), "'" + w + "' is out of range");
        *out = static_cast<float>(v);
        // Integers beyond float precision would change on the way; keep the exact text as well.
        m_lastInteger = v;
        return true;
    }
    bool boolean(float* out)
    {
        std::string w;
        if (!word(&w, "true or false")) return false;
        if (w != "true" && w != "false") return error(line(), "'" + w + "' is not true or false");
        *out = w == "true" ? 1.f : 0.f;
        return true;
    }
    // Checks the word but keeps it as text. Properties store it that way, while node() turns the
    // target of a var into an enum value.
    bool target(std::string* out)
    {
        if (!word(out, "a target")) return false;
        if (*out != "none" && *out != "root" && *out != "owner")
            return error(line(), "target '" + *out + "' is not none, root or owner");
        return true;
    }

    // Reads the values of a schema into numbers and texts.
    bool values(const char* schema, std::vector<float>* numbers, std::vector<std::string>* texts)
    {
        // Numbers and texts go to separate lists, each in schema order. For "sti" the values "tap"
        // root 32 give the texts "tap" and "root" and the single number 32, so a reader of the
        // property has to know its type to pair them up.
        for (const char* c = schema; *c; ++c) {
            float v = 0;
            std::string s;
            switch (*c) {
            case 'f': if (!number(&v)) return false; numbers->push_back(v); break;
            // The limit is 2 to the power of 24, up to which a float holds every integer exactly.
            case 'i': if (!integer(-16777216L, 16777216L, &v)) return false; numbers->push_back(v); break;
            case 'b': if (!boolean(&v)) return false; numbers->push_back(v); break;
            case 'B': if (!integer(0, 255, &v)) return false; numbers->push_back(v); break;
            case 's': if (!text(&s)) return false; texts->push_back(s); break;
            case 't': if (!target(&s)) return false; texts->push_back(s); break;
            }
        }
        return true;
    }

    bool header()
    {
        float version = 0;
        // Numbers up to 1000 are let through so that a file of another version gets a message
        // naming it rather than a range error.
        if (!expectWord("scene") || !integer(0, 1000, &version)) return false;
        if (version != 1) return error(line(), "version " + std::to_string(m_lastInteger) + " is not supported");
        return true;
    }

    bool sequences(CCBDocument* doc)
    {
        while (peekWord("sequence")) {
            ++m_pos;
            // The -1 stands for no chained sequence; declared ids start at 0.
            CCBSequenceData seq{0, "", 0, -1};
            float id = 0;
            if (!integer(0, 1000000, &id) || !text(&seq.name) || !number(&seq.duration)) return false;
            seq.id = static_cast<int>(id);
            if (seq.duration < 0) return error(line(), "a sequence cannot last less than 0 seconds");
            // The new sequence is not in the list yet, so it cannot clash with itself.
            for (const CCBSequenceData& other : doc->sequences)
                if (other.id == seq.id) return error(line(), "sequence " + std::to_string(seq.id) + " is declared twice");
            // Both words are optional, may come in either order and may repeat. The last chain of
            // a sequence counts, and so does the last autoplay of the whole file.
            while (peekWord("chain") || peekWord("autoplay")) {
                if (m_tokens[m_pos++].text == "autoplay") {
                    doc->autoPlaySequenceId = seq.id;
                    continue;
                }
                float next = 0;
                if (!integer(0, 1000000, &next)) return false;
                seq.chainedId = static_cast<int>(next);
            }
            doc->sequences.push_back(seq);
        }
        // Chains are checked only after all declarations are read, so a sequence may chain to a
        // later one or to itself.
        for (const CCBSequenceData& seq : doc->sequences)
            if (seq.chainedId >= 0 && !findSequence(*doc, seq.chainedId))
                return error(line(), "sequence '" + seq.name + "' chains to undeclared sequence " +
                                         std::to_string(seq.chainedId));
        return true;
    }

    static bool findSequence(const CCBDocument& doc, int id)
    {
        for (const CCBSequenceData& seq : doc.sequences)
            if (seq.id == id) return true;
        return false;
    }

    // Reads a class name and a braced body whose children, vars, timelines and properties may be
    // mixed in any order, calling itself for each child.
    bool node(CCBNodeData* out, int depth)
    {
        // The root has depth 0, so 64 levels pass and the next one is refused before it can
        // recurse further.
        if (depth >= kMaxDepth) return error(line(), "nodes are nested too deeply");
        out->line = line();
        if (!expectWord("node") || !word(&out->className, "a class name") || !expectWord("{")) return false;
        while (true) {
            if (!more()) return error(line(), "missing '}'");
            if (peekWord("}")) { ++m_pos; return true; }
            if (peekWord("node")) {
                // The child is filled in place. Its address stays valid because the nested call
                // grows the child's own vectors, not this one.
                out->children.emplace_back();
                if (!node(&out->children.back(), depth + 1)) return false;
            } else if (peekWord("var")) {
                ++m_pos;
                std::string who;
                CCBMemberData member{kCCBTargetTypeNone, ""};
                if (!target(&who) || !text(&member.name)) return false;
                member.target = who == "root" ? kCCBTargetTypeDocumentRoot
                                              : who == "owner" ? kCCBTargetTypeOwner : kCCBTargetTypeNone;
                out->members.push_back(member);
            } else if (peekWord("anim")) {
                out->timelines.emplace_back();
                if (!timeline(&out->timelines.back())) return false;
            } else if (!property(out)) {
                return false;
            }
        }
    }

    // Takes whatever node() did not recognise as a brace, child, var or timeline, and looks the
    // keyword up in kProps to learn which values follow the name.
    bool property(CCBNodeData* out)
    {
        std::string keyword;
        // Saved before the keyword is read, because line() then refers to the token after it.
        int at = line();
        if (!word(&keyword, "a property, 'node', 'var', 'anim' or '}'")) return false;
        for (const PropSchema& schema : kProps) {
            if (keyword != schema.keyword) continue;
            CCBPropertyData prop{schema.type, "", {}, {}, at};
            if (!word(&prop.name, "a property name") || !values(schema.values, &prop.numbers, &prop.texts))
                return false;
            out->properties.push_back(prop);
            return true;
        }
        return error(at, "unknown property type '" + keyword + "'");
    }

    // The text anim 0 position { key 0 linear 10 20 key 1 in 2 30 40 } gives two keyframes for
    // sequence 0. The 2 after "in" is the easing's option, so the second keyframe holds the
    // numbers 30 and 40.
    bool timeline(CCBTimelineData* out)
    {
        // node() has already matched this word, so it is skipped without a check.
        ++m_pos;  // anim
        out->line = line();
        float id = 0;
        if (!integer(0, 1000000, &id) || !word(&out->property, "an animated property") || !expectWord("{"))
            return false;
        out->sequenceId = static_cast<int>(id);
        const char* schema = nullptr;
        for (const TimelineSchema& t : kTimelines)
            if (out->property == t.property) schema = t.values;
        if (!schema) return error(out->line, "property '" + out->property + "' cannot be animated");
        while (!peekWord("}")) {
            // At the end of the tokens peekWord is false for every word, so without this check a
            // missing brace would be reported as a missing key.
            if (!more()) return error(line(), "missing '}'");
            CCBKeyframeData key{0, kCCBKeyframeEasingLinear, 0, {}, {}};
            std::string easing;
            if (!expectWord("key") || !number(&key.time) || !word(&easing, "an easing")) return false;
            if (key.time < 0) return error(line(), "a keyframe cannot come before 0 seconds");
            // Playback subtracts neighbouring times to get its delays, so they must not run
            // backwards. Equal times are allowed and give a gap of 0.
            if (!out->keyframes.empty() && key.time < out->keyframes.back().time)
                return error(line(), "keyframes must come in time order");
            // The easing comes before the values because its option, if it has one, stands between
            // them in the file.
            if (!easingOf(easing, &key)) return false;
            if (!values(schema, &key.numbers, &key.texts)) return false;
            out->keyframes.push_back(key);
        }
        ++m_pos;
        if (out->keyframes.empty()) return error(out->line, "a timeline needs a keyframe");
        return true;
    }

    bool easingOf(const std::string& name, CCBKeyframeData* key)
    {
        for (const EasingName& e : kEasings) {
            if (name != e.name) continue;
            key->easing = e.easing;
            // An easing without an option leaves easingOption at the 0 it was created with.
            return !e.option || number(&key->easingOption);
        }
        return error(line(), "unknown easing '" + name + "'");
    }

    bool atEnd()
    {
        // Only one root node is allowed, so a second one ends up here as an error.
        return !more() || error(line(), "text after the root node");
    }

    // Uses the line stored in each timeline, since the position has already reached the end of the
    // text. The recursion goes no deeper than the nesting that node() accepted.
    bool checkTimelines(const CCBNodeData& node, const CCBDocument& doc)
    {
        for (const CCBTimelineData& t : node.timelines)
            if (!findSequence(doc, t.sequenceId))
                return error(t.line, "timeline of undeclared sequence " + std::to_string(t.sequenceId));
        for (const CCBNodeData& child : node.children)
            if (!checkTimelines(child, doc)) return false;
        return true;
    }

    // Held by reference, so the text has to outlive the parser; parse() uses the parser as a
    // temporary within one call.
    const std::string& m_text;
    std::vector<Token> m_tokens;
    // Index of the next unread token; it only moves forward.
    size_t m_pos = 0;
    int m_lastLine = 1;
    // Exact value of the last integer read, used to name an unsupported version.
    long m_lastInteger = 0;
    int m_errorLine = 0;
    std::string m_error;
};

}  // namespace

// On failure the partly filled document is discarded and null is returned, so callers never see
// half a tree. The error text is written only in that case.
std::shared_ptr<const CCBDocument> CCBDocument::parse(const std::string& text, std::string* error)
{
    auto doc = std::make_shared<CCBDocument>();
    if (!Parser(text).run(doc.get(), error)) return nullptr;
    return doc;
}
