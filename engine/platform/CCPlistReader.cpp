/*
 * Parses property list XML with tinyxml2 and builds a tree of engine containers from it. readFile
 * fetches the text and passes it to parse, which finds the root value and hands it to readValue;
 * that function and the two container builders call each other down the tree. A null from any
 * level travels up, each container releasing what it has built so far, so callers get a whole tree
 * or nothing.
 */
#include "CCPlistReader.h"

#include <cstring>
#include <tinyxml2.h>

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCString.h"

namespace {

using tinyxml2::XMLElement;

// Declared early because the container builders call it and it calls them.
CCObject* readValue(const XMLElement* element);

// GetText() gives null for an element such as <string/>, which counts as empty text.
const char* textOf(const XMLElement* element)
{
    const char* text = element->GetText();
    return text ? text : "";
}

// Each builder returns a new object (one reference, owned by the caller) or null.
CCObject* readDictionary(const XMLElement* element)
{
    CCDictionary* dictionary = new CCDictionary();
    for (const XMLElement* key = element->FirstChildElement(); key; key = key->NextSiblingElement()) {
        const XMLElement* value = key->NextSiblingElement();
        // Elements are taken in pairs: the first must be a <key> and must have a sibling after it,
        // which is its value.
        CCObject* object = strcmp(key->Name(), "key") == 0 && value ? readValue(value) : nullptr;
        if (!object) {
            dictionary->release();
            return nullptr;
        }
        dictionary->setObject(object, textOf(key));
        // The container holds its own reference, so the builder's one is given up here; without
        // this the object would leak.
        object->release();
        // Skips to the value, so that the loop's own step lands on the next key.
        key = value;
    }
    return dictionary;
}

CCObject* readArray(const XMLElement* element)
{
    CCArray* array = new CCArray();
    for (const XMLElement* item = element->FirstChildElement(); item; item = item->NextSiblingElement()) {
        CCObject* object = readValue(item);
        if (!object) {
            array->release();
            return nullptr;
        }
        array->addObject(object);
        object->release();
    }
    return array;
}

CCObject* readValue(const XMLElement* element)
{
    const char* name = element->Name();
    if (strcmp(name, "dict") == 0) return readDictionary(element);
    if (strcmp(name, "array") == 0) return readArray(element);
    if (strcmp(name, "true") == 0) return new CCString("1");
    if (strcmp(name, "false") == 0) return new CCString("0");
    static const char* const leaves[] = {"string", "integer", "real", "date", "data"};
    for (const char* leaf : leaves) {
        if (strcmp(name, leaf) == 0) return new CCString(textOf(element));
    }
    // An unknown tag ends up as null, which fails the whole list.
    return nullptr;
}

const XMLElement* rootValue(const tinyxml2::XMLDocument& doc)
{
    const XMLElement* root = doc.RootElement();
    if (!root || strcmp(root->Name(), "plist") != 0) return root;
    const XMLElement* value = root->FirstChildElement();
    // Exactly one value is accepted: an empty <plist> and one with two children both give null.
    return value && !value->NextSiblingElement() ? value : nullptr;
}

}  // namespace

CCObject* CCPlistReader::readFile(const std::string& path)
{
    std::string xml;
    if (!CCFileUtils::sharedFileUtils()->readFile(path, xml)) {
        CCLog("cannot read the property list %s", path.c_str());
        return nullptr;
    }
    return parse(xml, path);
}

CCObject* CCPlistReader::parse(const std::string& xml, const std::string& label)
{
    tinyxml2::XMLDocument doc;
    const XMLElement* root = nullptr;
    if (doc.Parse(xml.data(), xml.size()) == tinyxml2::XML_SUCCESS) root = rootValue(doc);
    // Leaves are refused as the root, even inside <plist>, so the result is a dictionary or an
    // array.
    bool container = root && (strcmp(root->Name(), "dict") == 0 || strcmp(root->Name(), "array") == 0);
    CCObject* object = container ? readValue(root) : nullptr;
    if (!object) {
        CCLog("the property list %s is malformed", label.c_str());
        return nullptr;
    }
    object->autorelease();
    return object;
}
