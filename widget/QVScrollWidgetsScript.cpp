/*
 * Hands registerWidgetScriptType() pairs of C++ type and script name, one for each scroll widget
 * class listed, and then reports true unconditionally.
 */
#include "widget/QVScrollWidgetsScript.h"

#include <typeinfo>

using namespace qvframework::widget;

bool registerScrollWidgetScriptTypes()
{
    // A typeid stands for one exact class: the entry for QVLayout does not equal that of
    // QVScrollView, although the latter derives from it. That is why base and derived classes each
    // have a line, and the string repeats the class name without namespaces.
    registerWidgetScriptType(typeid(QVLayout), "QVLayout");
    registerWidgetScriptType(typeid(QVScrollViewContainer), "QVScrollViewContainer");
    registerWidgetScriptType(typeid(QVScrollView), "QVScrollView");
    registerWidgetScriptType(typeid(QVTableViewCell), "QVTableViewCell");
    registerWidgetScriptType(typeid(QVTableView), "QVTableView");
    registerWidgetScriptType(typeid(QVPageViewCell), "QVPageViewCell");
    registerWidgetScriptType(typeid(QVPageView), "QVPageView");
    registerWidgetScriptType(typeid(QVGridPageViewCell), "QVGridPageViewCell");
    registerWidgetScriptType(typeid(QVGridPageViewPage), "QVGridPageViewPage");
    registerWidgetScriptType(typeid(QVGridPageView), "QVGridPageView");
    registerWidgetScriptType(typeid(QVListView), "QVListView");
    registerWidgetScriptType(typeid(QVGridViewCell), "QVGridViewCell");
    registerWidgetScriptType(typeid(QVGridView), "QVGridView");
    registerWidgetScriptType(typeid(QVExpandableNode), "QVExpandableNode");
    registerWidgetScriptType(typeid(QVExpandableListView), "QVExpandableListView");
    registerWidgetScriptType(typeid(QVProgressBar), "QVProgressBar");
    registerWidgetScriptType(typeid(QVSlider), "QVSlider");
    registerWidgetScriptType(typeid(QVControlView), "QVControlView");
    return true;
}
