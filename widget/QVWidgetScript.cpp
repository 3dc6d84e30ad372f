#include "widget/QVWidgetScript.h"

#include <typeinfo>

#include "CCLuaStack.h"
#include "widget/QVTextArea.h"

using namespace qvframework::widget;

namespace {

template <class T>
void registerType(const char* name)
{
    registerWidgetScriptType(typeid(T), name);
}

int handlerArgument(lua_State* L, lua_Object function, const char* setter)
{
    return CCLuaStack::checkScriptHandler(L, function, setter);
}

}  // namespace

void registerWidgetScriptType(const std::type_info& type, const char* name)
{
    CCLuaStack::registerScriptType(type, name);
}

bool registerWidgetScriptTypes()
{
    registerType<QVWidgetWindow>("QVWidgetWindow");
    registerType<QVButton>("QVButton");
    registerType<QVToggleView>("QVToggleView");
    registerType<QVCheckBox>("QVCheckBox");
    registerType<QVScale9Sprite>("QVScale9Sprite");
    registerType<QVImageView>("QVImageView");
    registerType<QVImageViewScale9>("QVImageViewScale9");
    registerType<QVColorView>("QVColorView");
    registerType<QVGradientView>("QVGradientView");
    registerType<QVLabel>("QVLabel");
    registerType<QVTextArea>("QVLabel");
    registerType<QVLabelAtlas>("QVLabelAtlas");
    registerType<QVLabelBMFont>("QVLabelBMFont");
    registerType<QVTextRich>("QVTextRich");
    return true;
}

#define QV_WIDGET_HANDLER_SETTER(Setter, Self)                                    \
    void Setter(Self* self, lua_State* L, lua_Object function)                   \
    {                                                                             \
        self->Setter(handlerArgument(L, function, #Setter));                     \
    }

QV_WIDGET_HANDLER_SETTER(setOnTouchBeganScriptHandler, CWidget)
QV_WIDGET_HANDLER_SETTER(setOnTouchMovedScriptHandler, CWidget)
QV_WIDGET_HANDLER_SETTER(setOnTouchEndedScriptHandler, CWidget)
QV_WIDGET_HANDLER_SETTER(setOnTouchCancelledScriptHandler, CWidget)
QV_WIDGET_HANDLER_SETTER(setOnClickScriptHandler, CClickableProtocol)
QV_WIDGET_HANDLER_SETTER(setOnLongClickScriptHandler, CLongClickableProtocol)
QV_WIDGET_HANDLER_SETTER(setOnCheckScriptHandler, CCheckableProtocol)
QV_WIDGET_HANDLER_SETTER(setOnControlScriptHandler, CControlableProtocol)
QV_WIDGET_HANDLER_SETTER(setOnTouchLifeScriptHandler, CTouchLifeProtocol)
QV_WIDGET_HANDLER_SETTER(setOnValueChangedScriptHandler, CValueChangeableProtocol)
QV_WIDGET_HANDLER_SETTER(setOnProgressEndedScriptHandler, CProgressEndedProtocol)
QV_WIDGET_HANDLER_SETTER(setOnScrollingScriptHandler, CScrollableProtocol)
QV_WIDGET_HANDLER_SETTER(setOnPageChangedScriptHandler, CPageChangeableProtocol)
QV_WIDGET_HANDLER_SETTER(setDataSourceAdapterScriptHandler, CDataSourceAdapterProtocol)
QV_WIDGET_HANDLER_SETTER(setOnTextRichClickScriptHandler, CTextRichClickableProtocol)
QV_WIDGET_HANDLER_SETTER(setOnTouchMovedAfterLongClickScriptHandler, QVWidgetWindow)
QV_WIDGET_HANDLER_SETTER(setOnTouchEndedAfterLongClickScriptHandler, QVWidgetWindow)
QV_WIDGET_HANDLER_SETTER(setOnTouchCancelledAfterLongClickScriptHandler, QVWidgetWindow)

void insertElement(QVTextRich* self, const char* text, const char* fontName, float fontSize)
{
    self->insertElement(text, fontName, fontSize, ccWHITE, nullptr);
}
