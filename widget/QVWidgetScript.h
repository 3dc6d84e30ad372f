#ifndef QV_WIDGET_QVWIDGETSCRIPT_H
#define QV_WIDGET_QVWIDGETSCRIPT_H

#include <tolua++.h>

#include <typeinfo>

#include "widget/QVButton.h"
#include "widget/QVCheckBox.h"
#include "widget/QVColorView.h"
#include "widget/QVGradientView.h"
#include "widget/QVImageView.h"
#include "widget/QVImageViewScale9.h"
#include "widget/QVLabel.h"
#include "widget/QVLabelAtlas.h"
#include "widget/QVLabelBMFont.h"
#include "widget/QVScale9Sprite.h"
#include "widget/QVTextRich.h"
#include "widget/QVToggleView.h"
#include "widget/QVWidgetWindow.h"

// The script side of the widget module (QVWidget.pkg, opened by tolua_QVWidget_open).
//
// Scripts see the widget mix-ins under the names C<Protocol> (CWidget, CClickableProtocol, ...), which give the cast
// fields of a widget class their names (__CWidget__, ...). A cast field carries a plain pointer to the mix-in: it is
// valid only while the widget lives.
//
// Each handler setter takes the function at the given stack index, registers it as a handler that the widget owns
// (releasing the one it held) and raises "error in function '<setter>': a function was expected" for anything else.
typedef qvframework::widget::QVWidget CWidget;
typedef qvframework::widget::QVClickableProtocol CClickableProtocol;
typedef qvframework::widget::QVLongClickableProtocol CLongClickableProtocol;
typedef qvframework::widget::QVCheckableProtocol CCheckableProtocol;
typedef qvframework::widget::QVControlableProtocol CControlableProtocol;
typedef qvframework::widget::QVTouchLifeProtocol CTouchLifeProtocol;
typedef qvframework::widget::QVValueChangeableProtocol CValueChangeableProtocol;
typedef qvframework::widget::QVProgressEndedProtocol CProgressEndedProtocol;
typedef qvframework::widget::QVScrollableProtocol CScrollableProtocol;
typedef qvframework::widget::QVPageChangeableProtocol CPageChangeableProtocol;
typedef qvframework::widget::QVDataSourceAdapterProtocol CDataSourceAdapterProtocol;
typedef qvframework::widget::QVTextRichClickableProtocol CTextRichClickableProtocol;
typedef qvframework::widget::QVLayoutableProtocol CLayoutableProtocol;

// Names the script type of every widget class, so that senders reach handlers under their own type.
bool registerWidgetScriptTypes();
// Names the script type of one class.
void registerWidgetScriptType(const std::type_info& type, const char* name);

void setOnTouchBeganScriptHandler(CWidget* self, lua_State* L, lua_Object function);
void setOnTouchMovedScriptHandler(CWidget* self, lua_State* L, lua_Object function);
void setOnTouchEndedScriptHandler(CWidget* self, lua_State* L, lua_Object function);
void setOnTouchCancelledScriptHandler(CWidget* self, lua_State* L, lua_Object function);
void setOnClickScriptHandler(CClickableProtocol* self, lua_State* L, lua_Object function);
void setOnLongClickScriptHandler(CLongClickableProtocol* self, lua_State* L, lua_Object function);
void setOnCheckScriptHandler(CCheckableProtocol* self, lua_State* L, lua_Object function);
void setOnControlScriptHandler(CControlableProtocol* self, lua_State* L, lua_Object function);
void setOnTouchLifeScriptHandler(CTouchLifeProtocol* self, lua_State* L, lua_Object function);
void setOnValueChangedScriptHandler(CValueChangeableProtocol* self, lua_State* L, lua_Object function);
void setOnProgressEndedScriptHandler(CProgressEndedProtocol* self, lua_State* L, lua_Object function);
void setOnScrollingScriptHandler(CScrollableProtocol* self, lua_State* L, lua_Object function);
void setOnPageChangedScriptHandler(CPageChangeableProtocol* self, lua_State* L, lua_Object function);
void setDataSourceAdapterScriptHandler(CDataSourceAdapterProtocol* self, lua_State* L, lua_Object function);
void setOnTextRichClickScriptHandler(CTextRichClickableProtocol* self, lua_State* L, lua_Object function);
void setOnTouchMovedAfterLongClickScriptHandler(qvframework::widget::QVWidgetWindow* self, lua_State* L,
                                                lua_Object function);
void setOnTouchEndedAfterLongClickScriptHandler(qvframework::widget::QVWidgetWindow* self, lua_State* L,
                                                lua_Object function);
void setOnTouchCancelledAfterLongClickScriptHandler(qvframework::widget::QVWidgetWindow* self, lua_State* L,
                                                    lua_Object function);
// The rich text's third script form: white text without a link.
void insertElement(qvframework::widget::QVTextRich* self, const char* text, const char* fontName, float fontSize);

#endif
