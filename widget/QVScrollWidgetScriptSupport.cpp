/*
 * Gives CCLuaStack a script name for the C++ type of each widget class listed, so that objects can
 * reach scripts under their own type.
 */
#include "widget/QVScrollWidgetScriptSupport.h"

#include <typeinfo>

#include "CCLuaStack.h"

using namespace qvframework::widget;

namespace {

// T appears in no parameter, so callers have to name it explicitly. The name is the bare class
// name, without its namespaces.
template <class T>
void registerType(const char* name)
{
    CCLuaStack::registerScriptType(typeid(T), name);
}

}  // namespace

// The result is a constant true and tells nothing about a single registration.
bool registerScrollWidgetScriptTypes()
{
    registerType<QVLayout>("QVLayout");
    registerType<QVScrollViewContainer>("QVScrollViewContainer");
    registerType<QVScrollView>("QVScrollView");
    registerType<QVTableViewCell>("QVTableViewCell");
    registerType<QVTableView>("QVTableView");
    registerType<QVPageViewCell>("QVPageViewCell");
    registerType<QVPageView>("QVPageView");
    registerType<QVGridPageViewCell>("QVGridPageViewCell");
    registerType<QVGridPageViewPage>("QVGridPageViewPage");
    registerType<QVGridPageView>("QVGridPageView");
    registerType<QVListView>("QVListView");
    registerType<QVGridViewCell>("QVGridViewCell");
    registerType<QVGridView>("QVGridView");
    registerType<QVExpandableNode>("QVExpandableNode");
    registerType<QVExpandableListView>("QVExpandableListView");
    registerType<QVProgressBar>("QVProgressBar");
    registerType<QVSlider>("QVSlider");
    registerType<QVControlView>("QVControlView");
    return true;
}
